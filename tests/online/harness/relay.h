#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/descriptor.h"

namespace plinth::test {

/// Stands between a client and a server on the loopback, and can cut the way or hold the server's answers back.
class Relay {
public:
    enum class Mode {
        Through,
        /// Every connection is closed at once, and so is every open one at its next request.
        Down,
        /// The requests reach the server at once, and its answers are held back for kSlowAnswer.
        Slow,
        /// The requests never reach the server: the relay answers each itself, with the status of Answer and a page
        /// of its own, as a proxy or another server would.
        Answers,
        /// The next request reaches the server kSlowAnswer after it came, and the relay goes Through again.
        Late,
    };
    static constexpr std::chrono::seconds kSlowAnswer{7};

    /// `serverUrl` is "http://127.0.0.1:" and a port.
    explicit Relay(const std::string& serverUrl);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    const std::string& Url() const { return _url; }
    void Set(Mode mode) { _mode = mode; }
    void Answer(int status) {
        _status = status;
        _mode = Mode::Answers;
    }
    /// The connections made from now on go to this server.
    void Retarget(const std::string& serverUrl);

private:
    void Accept();
    void Carry(online::Descriptor client, int port);
    bool Stopping() const { return _stopping; }

    online::Descriptor _listener;
    std::string _url;
    std::atomic<Mode> _mode = Mode::Through;
    std::atomic<int> _status = 404;
    std::atomic<int> _port;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::vector<std::thread> _carriers;
    std::thread _acceptor;
};

}  // namespace plinth::test
