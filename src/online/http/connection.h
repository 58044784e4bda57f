#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include <httplib.h>

namespace plinth::online {

/// Watches the head of a request go by, for what the library would pass over where another reader of HTTP, such as a
/// proxy before the server, might not: a line that does not end in CR LF, a folded line, a header without a name, a
/// colon, or with a blank before its colon.
class HeadCheck {
public:
    void See(std::string_view bytes);
    /// So far.
    bool IsPlain() const { return _plain; }

private:
    enum class Place { RequestLine, LineStart, Name, Value, Body };

    Place _place = Place::RequestLine;
    bool _afterReturn = false;
    bool _plain = true;
};

/// The server's end of one connection, in the clear or under TLS. Each request is allowed so much time and so many
/// bytes in all, so a caller cannot hold on by trickling, nor fill the memory with headers.
class Connection final : public httplib::Stream {
public:
    /// The socket stays the caller's. `tls` may be null.
    Connection(int socket, SSL_CTX* tls);

    /// Renews the allowance and waits for the first bytes of a request; false when none come.
    bool AwaitRequest();
    /// Sends what has been written.
    bool Flush();
    /// Says goodbye, then reads on for a moment: closing over unread bytes would destroy the last reply on its way.
    void Finish();
    /// The next `bytes` are a body to be passed over, which the library may read only as far as it has come, so that
    /// its refusal is answered at once. SkipHeldBody passes over the rest.
    void HoldBody(std::size_t bytes) { _held = bytes; }
    /// Waits for what is left of a body held, as for any request, and passes over it; false when it does not come.
    bool SkipHeldBody();
    /// Whether the head of the request read since AwaitRequest was written as it should be.
    bool HeadIsPlain() const { return _head.IsPlain(); }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, std::size_t size) override;
    ssize_t write(const char* data, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return _socket; }

private:
    using SteadyClock = std::chrono::steady_clock;

    bool Refill();
    /// Whether a transfer that returned `result` should be tried again, having waited until it can be.
    bool AwaitRetry(int result, short event);
    bool Await(short event);

    int _socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
    SteadyClock::time_point _deadline;
    std::size_t _allowance = 0;
    /// Set once a read has failed, after which the next bytes are not the start of a request.
    bool _ended = false;
    HeadCheck _head;
    std::optional<std::size_t> _held;

    std::array<char, 4096> _received{};
    std::string_view _unread;
    std::string _unsent;
};

}  // namespace plinth::online
