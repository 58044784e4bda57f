#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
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
        /// The requests reach the server, and the answers of one operation are rewritten (see Rewrite), as a cache or
        /// a proxy of someone else's might.
        Rewrites,
    };
    /// Takes the body of the server's answer, and gives the body to answer with in its place.
    using Rewriter = std::function<std::string(const std::string& body)>;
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
    /// The answers of that operation are rewritten from now on; the others pass as they are.
    void Rewrite(std::string operation, Rewriter rewriter);
    /// The connections made from now on go to this server.
    void Retarget(const std::string& serverUrl);
    /// How many requests of the operation have come through the relay, in any mode.
    int Asked(std::string_view operation);

private:
    void Accept();
    void Carry(online::Descriptor client, int port);
    bool Stopping() const { return _stopping; }
    /// Counts the request that the bytes from the client begin, if they begin one, and gives its operation.
    std::string Note(std::string_view bytes);
    /// Takes the complete answers at the start of `answers`, each rewritten if its operation is the one to be.
    std::string Pass(std::string& answers, std::deque<std::string>& asked);

    online::Descriptor _listener;
    std::string _url;
    std::atomic<Mode> _mode = Mode::Through;
    std::atomic<int> _status = 404;
    std::atomic<int> _port;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::map<std::string, int, std::less<>> _asked;
    std::string _rewritten;
    Rewriter _rewriter;
    std::vector<std::thread> _carriers;
    std::thread _acceptor;
};

}  // namespace plinth::test
