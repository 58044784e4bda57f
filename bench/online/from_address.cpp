/*
 * Sends HTTP posts by hand over a blocking TCP socket bound to a chosen loopback address. Post
 * connects when no socket is open, writes the whole request, then gathers bytes in _received until
 * one full answer is there. Socket and buffer outlive the call, so calls on one object must not
 * overlap.
 */
#include "from_address.h"

#include <charconv>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace plinth::online {

FromAddress::FromAddress(int port, const std::string& address) : _port(port), _address(address) {}

bool FromAddress::Connect() {
    // Bytes left from a broken connection would otherwise be read as the start of the next answer.
    _received.clear();
    _socket = Descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 lets the system pick a free port, so only the address is fixed.
    sockaddr_in from{AF_INET, 0, {}};
    ::inet_pton(AF_INET, _address.c_str(), &from.sin_addr);
    const sockaddr_in to{AF_INET, htons(static_cast<std::uint16_t>(_port)), {htonl(INADDR_LOOPBACK)}};
    const int yes = 1;
    ::setsockopt(_socket.Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return ::bind(_socket.Number(), reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
           ::connect(_socket.Number(), reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
}

int FromAddress::Post(std::string_view operation, std::string_view body, std::string_view ticket) {
    if (!_socket.IsOpen() && !Connect()) return 0;
    std::string request = fmt::format(
        "POST /v1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n",
        operation, body.size());
    if (!ticket.empty()) request += fmt::format("Authorization: Bearer {}\r\n", ticket);
    request += "\r\n";
    request += body;
    const auto fail = [this] {
        _socket = Descriptor();
        return 0;
    };
    for (std::size_t sent = 0; sent < request.size();) {
        // send may take only part of the request, hence the loop; MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE.
        const ssize_t count = ::send(_socket.Number(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return fail();
        sent += static_cast<std::size_t>(count);
    }

    // Status line and headers, then as many bytes as they say.
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    char buffer[16384];
    while (true) {
        if (headEnd == std::string::npos && (headEnd = _received.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t at = _received.find("Content-Length: ");
            if (at == std::string::npos || at > headEnd) return fail();
            std::from_chars(_received.data() + at + 16, _received.data() + headEnd, length);
        }
        // The 4 is the blank line's "\r\n\r\n": a head ending at 80 with length 20 needs 104
        // bytes.
        if (headEnd != std::string::npos && _received.size() >= headEnd + 4 + length) break;
        const ssize_t count = ::recv(_socket.Number(), buffer, sizeof buffer, 0);
        if (count <= 0) return fail();
        _received.append(buffer, static_cast<std::size_t>(count));
    }
    int status = 0;
    // In "HTTP/1.1 200" the code takes up offsets 9 to 11.
    if (_received.size() > 12) std::from_chars(_received.data() + 9, _received.data() + 12, status);
    _received.erase(0, headEnd + 4 + length);
    return status;
}

std::string LoopbackAddress(int number) {
    return fmt::format("127.{}.{}.{}", 1 + number / 65536 % 254, number / 256 % 256, number % 256);
}

}  // namespace plinth::online
