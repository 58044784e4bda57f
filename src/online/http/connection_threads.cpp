#include "online/http/connection_threads.h"

#include <algorithm>

#include <sys/socket.h>

#include "base/log.h"

namespace plinth::online {

void ConnectionThreads::Start(Descriptor socket, std::function<void(int socket)> serve) {
    JoinFinished();

    const std::scoped_lock lock(_mutex);
    if (_open.size() >= _capacity) {
        const auto oldest = std::ranges::find(_open, false, &Entry::dismissed);
        if (oldest != _open.end()) Dismiss(*oldest);
    }

    const auto entry = _open.insert(_open.end(), Entry{std::move(socket)});
    try {
        entry->thread = std::jthread([this, entry, serve = std::move(serve)] { Run(entry, serve); });
    } catch (const std::system_error& error) {
        Log::Error("A connection was turned away: {}", error.what());
        _open.erase(entry);
    }
}

void ConnectionThreads::Drain() {
    {
        std::unique_lock lock(_mutex);
        std::ranges::for_each(_open, Dismiss);
        _emptied.wait(lock, [this] { return _open.empty(); });
    }
    JoinFinished();
}

void ConnectionThreads::Run(Entries::iterator entry, const std::function<void(int socket)>& serve) {
    try {
        serve(entry->socket.Number());
    } catch (const std::exception& error) {
        Log::Error("A connection failed: {}", error.what());
    }

    const std::scoped_lock lock(_mutex);
    entry->socket = Descriptor();
    _finished.splice(_finished.end(), _open, entry);
    if (_open.empty()) _emptied.notify_all();
}

void ConnectionThreads::JoinFinished() {
    Entries finished;
    const std::scoped_lock lock(_mutex);
    finished.swap(_finished);
}

void ConnectionThreads::Dismiss(Entry& entry) {
    entry.dismissed = true;
    ::shutdown(entry.socket.Number(), SHUT_RD);
}

}  // namespace plinth::online
