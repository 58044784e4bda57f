#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "online/descriptor.h"

namespace plinth::online {

/// Gives every connection a thread to itself, so that an idle one keeps nobody waiting. Threads are made as they are
/// needed and used again. When there are too many connections, the oldest stops being read to make room.
class ConnectionThreads {
public:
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

    void Work();
    static void Dismiss(Entry& entry);

    std::size_t _capacity;
    std::function<void(int socket)> _serve;

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The oldest first.
    std::list<Entry> _open;
    std::deque<std::list<Entry>::iterator> _unserved;
    bool _closing = false;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> _threads;
};

}  // namespace plinth::online
