#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "online/descriptor.h"

namespace plinth::online {

/// Gives every connection a thread to itself, so that an idle one keeps nobody waiting. Threads are made as they are
/// needed, used again, and end once they have had nothing to do for a while, so that there are never more of them than
/// connections allowed and none at rest. When there are too many connections, the oldest stops being read to make
/// room.
class ConnectionThreads {
public:
    static constexpr std::chrono::seconds kIdleLife{2};

    /// A socket is closed when `serve` returns.
    ConnectionThreads(std::size_t capacity, std::function<void(int socket)> serve)
        : _capacity(capacity), _serve(std::move(serve)) {}
    /// Stops reading from every connection and waits until the requests in hand have been answered.
    ~ConnectionThreads();

    void Add(Descriptor socket);

private:
    struct Entry {
        Descriptor socket;
        bool dismissed = false;
    };
    using Thread = std::list<std::jthread>::iterator;

    void Work(Thread self);
    static void Dismiss(Entry& entry);

    std::size_t _capacity;
    std::function<void(int socket)> _serve;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::condition_variable _threadEnded;
    /// The oldest first.
    std::list<Entry> _open;
    std::deque<std::list<Entry>::iterator> _unserved;
    bool _closing = false;
    std::list<std::jthread> _threads;
    /// The last thread to end, which has yet to be joined: each one that ends joins the one before.
    std::jthread _ended;
};

}  // namespace plinth::online
