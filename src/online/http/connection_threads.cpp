#include "online/http/connection_threads.h"

#include <algorithm>

#include <sys/socket.h>

#include "base/log.h"

namespace plinth::online {

ConnectionThreads::~ConnectionThreads() {
    const std::scoped_lock lock(_mutex);
    std::ranges::for_each(_open, Dismiss);
    _closing = true;
    _changed.notify_all();
}

void ConnectionThreads::Add(Descriptor socket) {
    std::unique_lock lock(_mutex);
    if (_open.size() >= _capacity) {
        const auto oldest = std::ranges::find(_open, false, &Entry::dismissed);
        if (oldest != _open.end()) Dismiss(*oldest);
    }
    _unserved.push_back(_open.insert(_open.end(), Entry{std::move(socket)}));
    const bool shortOfThreads = _threads.size() < std::min(_open.size(), _capacity);
    lock.unlock();

    _changed.notify_one();
    try {
        if (shortOfThreads) _threads.emplace_back([this] { Work(); });
    } catch (const std::system_error& error) {
        Log::Error("A connection has to wait for a thread: {}", error.what());
    }
}

void ConnectionThreads::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _closing || !_unserved.empty(); });
        if (_unserved.empty()) return;
        const auto entry = _unserved.front();
        _unserved.pop_front();

        lock.unlock();
        try {
            _serve(entry->socket.Number());
        } catch (const std::exception& error) {
            Log::Error("A connection failed: {}", error.what());
        }
        lock.lock();
        _open.erase(entry);
    }
}

void ConnectionThreads::Dismiss(Entry& entry) {
    entry.dismissed = true;
    ::shutdown(entry.socket.Number(), SHUT_RD);
}

}  // namespace plinth::online
