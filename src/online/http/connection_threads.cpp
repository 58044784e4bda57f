/*
 * Queues sockets and serves each on a worker thread, adding workers up to the capacity. Add, Work
 * and the destructor share the lists under one mutex, which is released while a connection is
 * served. The destructor waits until the last worker has left.
 */
#include "online/http/connection_threads.h"

#include <algorithm>

#include <malloc.h>
#include <sys/socket.h>

#include "base/log.h"

namespace plinth::online {

ConnectionThreads::~ConnectionThreads() {
    std::unique_lock lock(_mutex);
    std::ranges::for_each(_open, Dismiss);
    // Workers still empty the queue before they end.
    _closing = true;
    _changed.notify_all();
    _threadEnded.wait(lock, [this] { return _threads.empty(); });
    const std::jthread last = std::move(_ended);
    lock.unlock();
}

void ConnectionThreads::Add(Descriptor socket) {
    std::unique_lock lock(_mutex);
    if (_open.size() >= _capacity) {
        // With a capacity of 2, a third connection dismisses the first and a fourth the second, if
        // both are still open.
        const auto oldest = std::ranges::find(_open, false, &Entry::dismissed);
        if (oldest != _open.end()) Dismiss(*oldest);
    }
    _unserved.push_back(_open.insert(_open.end(), Entry{std::move(socket)}));

    // Every thread either serves a connection or is free to take one.
    if (_threads.size() < std::min(_open.size(), _capacity)) {
        const Thread thread = _threads.emplace(_threads.end());
        try {
            *thread = std::jthread([this, thread] { Work(thread); });
        } catch (const std::system_error& error) {
            // The connection stays queued for a running worker, or for one that a later Add
            // starts.
            _threads.erase(thread);
            Log::Error("A connection has to wait for a thread: {}", error.what());
        }
    }
    lock.unlock();
    _changed.notify_one();
}

void ConnectionThreads::Work(Thread self) {
    std::unique_lock lock(_mutex);
    while (_changed.wait_for(lock, kIdleLife, [this] { return _closing || !_unserved.empty(); }) &&
           !_unserved.empty()) {
        const auto entry = _unserved.front();
        _unserved.pop_front();

        lock.unlock();
        try {
            _serve(entry->socket.Number());
        } catch (const std::exception& error) {
            Log::Error("A connection failed: {}", error.what());
        }
        lock.lock();
        // Erased under the lock, so that Dismiss cannot reach a socket already closed.
        _open.erase(entry);
    }

    // A thread cannot join itself, so it leaves its handle here and joins its predecessor on
    // returning, with the lock released.
    const std::jthread before = std::exchange(_ended, std::move(*self));
    _threads.erase(self);
    const bool last = _threads.empty();
    _threadEnded.notify_all();
    lock.unlock();
    // What the threads had allocated is free now, but the allocator would keep it.
    if (last) ::malloc_trim(0);
}

void ConnectionThreads::Dismiss(Entry& entry) {
    entry.dismissed = true;
    ::shutdown(entry.socket.Number(), SHUT_RD);
}

}  // namespace plinth::online
