#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "online/descriptor.h"

namespace plinth::online {

/// Gives every connection a thread of its own, so that an idle one keeps nobody waiting.
/// When there are too many, the oldest stops being read to make room.
class ConnectionThreads {
public:
    explicit ConnectionThreads(std::size_t capacity) : _capacity(capacity) {}
    ~ConnectionThreads() { Drain(); }

    /// Closes the socket when `serve` returns.
    void Start(Descriptor socket, std::function<void(int socket)> serve);

    /// Stops reading from every connection and waits until the requests in hand have been answered.
    void Drain();

private:
    struct Entry {
        Descriptor socket;
        bool dismissed = false;
        std::jthread thread;
    };
    using Entries = std::list<Entry>;

    void Run(Entries::iterator entry, const std::function<void(int socket)>& serve);
    void JoinFinished();
    static void Dismiss(Entry& entry);

    std::size_t _capacity;
    std::mutex _mutex;
    std::condition_variable _emptied;
    /// The oldest first.
    Entries _open;
    Entries _finished;
};

}  // namespace plinth::online
