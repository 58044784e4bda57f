/*
 * Carries requests and replies over one socket, plain or with TLS, within a time and byte limit
 * for each request. AwaitRequest renews the limits and waits for the first bytes; read then hands
 * them out from _unread, which Refill loads from the socket, and write only gathers the reply in
 * _unsent until Flush sends it. The socket does not block, so every wait goes through Await and
 * ends at _deadline. Once _ended is set, no further request is accepted.
 */
#include "online/http/connection.h"

#include <algorithm>
#include <utility>

#include <arpa/inet.h>
#include <poll.h>

#include "online/wire.h"

namespace plinth::online {
namespace {

constexpr std::chrono::seconds kTimePerRequest{10};
constexpr std::chrono::seconds kLinger{1};
constexpr std::size_t kBytesPerRequest = 2 * kMaxRequestBytes;

}  // namespace

// Follows the head byte by byte and keeps its place between calls, since a read may split the head
// anywhere. _plain turns false for good at a line feed without its return or the reverse, a line
// that starts with a blank or a colon, a blank inside a name, or a name without a colon. "Host :
// a", for example, fails at the blank before its colon.
void HeadCheck::See(std::string_view bytes) {
    for (const char next : bytes) {
        if (_place == Place::Body) return;
        if (_afterReturn) {
            _afterReturn = false;
            _plain = _plain && next == '\n';
            // An empty line ends the head.
            _place = _place == Place::LineStart ? Place::Body : Place::LineStart;
            continue;
        }
        const bool blank = next == ' ' || next == '\t';
        if (next == '\r') {
            _afterReturn = true;
            _plain = _plain && _place != Place::Name;
        } else if (next == '\n') {
            _plain = false;
        } else if (_place == Place::LineStart) {
            // A blank here would continue the previous header's value on a new line, and a colon
            // would leave the name empty.
            _plain = _plain && !blank && next != ':';
            _place = Place::Name;
        } else if (_place == Place::Name) {
            _plain = _plain && !blank;
            if (next == ':') _place = Place::Value;
        }
    }
}

Connection::Connection(int socket, SSL_CTX* tls) : _socket(socket) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    if (!tls) return;

    // What an earlier connection left on this thread would be taken for a fault of this one.
    ERR_clear_error();
    _tls.reset(SSL_new(tls));
    if (!_tls || SSL_set_fd(_tls.get(), socket) != 1) throw std::runtime_error("Cannot start TLS.");
    // The first read then makes the handshake.
    SSL_set_accept_state(_tls.get());
}

bool Connection::AwaitRequest() {
    // Set once for the request and not for each read, so bytes that trickle in do not extend it.
    _deadline = SteadyClock::now() + kTimePerRequest;
    _allowance = kBytesPerRequest;
    _head = {};
    // Bytes of the next request may have come along with the last one; then there is nothing to
    // wait for.
    return !_ended && (!_unread.empty() || Refill());
}

bool Connection::Flush() {
    _deadline = SteadyClock::now() + kTimePerRequest;
    while (!_unsent.empty()) {
        const int size = static_cast<int>(_unsent.size());
        const int sent = _tls ? SSL_write(_tls.get(), _unsent.data(), size)
                              : static_cast<int>(::send(_socket, _unsent.data(), size, MSG_NOSIGNAL));
        if (sent > 0) {
            // A send may take only part of the data; the rest stays at the front for the next
            // round.
            _unsent.erase(0, sent);
        } else if (!AwaitRetry(sent, POLLOUT)) {
            return false;
        }
    }
    return true;
}

// Ends the sending side first, then reads and drops what still arrives for up to a second. Closing
// a socket with unread input can reset the connection, and the other side might then lose the end
// of the reply.
void Connection::Finish() {
    if (_tls && !_ended) SSL_shutdown(_tls.get());
    ::shutdown(_socket, SHUT_WR);
    _deadline = SteadyClock::now() + kLinger;
    while (Await(POLLIN) && ::recv(_socket, _received.data(), _received.size(), 0) > 0) {
    }
}

ssize_t Connection::read(char* data, std::size_t size) {
    // Using up the allowance ends the connection for good, because the rest of the request would
    // otherwise be taken for the next one.
    if (_allowance == 0) _ended = true;
    // While _held is set, only body bytes that have already arrived are handed out; an empty
    // _unread gives -1 at once instead of waiting for the socket.
    if (_held) {
        if (_ended || _unread.empty() || *_held == 0) return -1;
        const std::size_t count = _unread.copy(data, std::min({size, _allowance, *_held}));
        _unread.remove_prefix(count);
        _allowance -= count;
        *_held -= count;
        return static_cast<ssize_t>(count);
    }
    // A caller who has been told to continue waits to hear it.
    if (_ended || (_unread.empty() && !((_unsent.empty() || Flush()) && Refill()))) return -1;

    const std::size_t count = _unread.copy(data, std::min(size, _allowance));
    // Sees only what is handed out, so bytes beyond it stay unchecked in _unread until they are
    // read themselves.
    _head.See({data, count});
    _unread.remove_prefix(count);
    _allowance -= count;
    return static_cast<ssize_t>(count);
}

// Drops the rest of a held body, so that the next request starts at its own first byte. The
// dropped bytes count against the same allowance and deadline; if either runs out, the connection
// ends.
bool Connection::SkipHeldBody() {
    std::size_t left = std::exchange(_held, std::nullopt).value_or(0);
    while (left > 0) {
        if (_allowance == 0 || (_unread.empty() && !Refill())) {
            _ended = true;
            return false;
        }
        const std::size_t count = std::min({left, _allowance, _unread.size()});
        _unread.remove_prefix(count);
        _allowance -= count;
        left -= count;
    }
    return true;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, INET6_ADDRSTRLEN> text{};
    // On failure ip and port keep the values the caller gave them.
    if (::getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

ssize_t Connection::write(const char* data, std::size_t size) {
    _unsent.append(data, size);
    return static_cast<ssize_t>(size);
}

// Overwrites _received, into which _unread points, so it may be called only when _unread is empty,
// as its callers check.
bool Connection::Refill() {
    while (true) {
        const int size = static_cast<int>(_received.size());
        const int count = _tls ? SSL_read(_tls.get(), _received.data(), size)
                               : static_cast<int>(::recv(_socket, _received.data(), size, 0));
        if (count > 0) {
            _unread = {_received.data(), static_cast<std::size_t>(count)};
            return true;
        }
        if (!AwaitRetry(count, POLLIN)) {
            _ended = true;
            return false;
        }
    }
}

bool Connection::AwaitRetry(int result, short event) {
    // A result of 0 means that the peer has closed its side, so only an error that calls for
    // another try leads to a wait.
    if (!_tls) return result < 0 && (errno == EAGAIN || errno == EINTR) && Await(event);

    // TLS may have to read in order to write, or the reverse, so its own answer decides what to
    // wait for and not the event passed in.
    const int error = SSL_get_error(_tls.get(), result);
    return (error == SSL_ERROR_WANT_READ && Await(POLLIN)) || (error == SSL_ERROR_WANT_WRITE && Await(POLLOUT));
}

bool Connection::Await(short event) {
    // Rounded up, so 0.4 ms left still waits 1 ms. The check for a positive rest comes before
    // poll, which would take a negative timeout as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - SteadyClock::now());
    pollfd watched{_socket, event, 0};
    return left.count() > 0 && ::poll(&watched, 1, static_cast<int>(left.count())) > 0;
}

}  // namespace plinth::online
