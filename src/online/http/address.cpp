/*
 * Reads a host and a port from text, writes them back, and tells whether the host is this machine
 * itself.
 */
#include "online/http/address.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>

#include "base/text.h"

namespace plinth::online {

Address Address::Parse(std::string_view text, std::optional<int> defaultPort) {
    std::string_view host = text;
    std::optional<int> port = defaultPort;
    // The last colon starts the port unless the text ends with a bracket: "[::1]:80" has port 80,
    // while "[::1]" takes the default.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        host = text.substr(0, colon);
        port = ParseInt(text.substr(colon + 1));
    }

    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    if (bracketed) host = host.substr(1, host.size() - 2);
    // A colon is allowed only within brackets. An unbracketed "::1" is split into host ":" and
    // port 1, and is refused here for its host.
    const bool hostIsSound =
        !host.empty() && host.find_first_of(bracketed ? "/?#@ " : "/?#@ :") == std::string_view::npos;
    if (!hostIsSound || !port || !std::in_range<std::uint16_t>(*port)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a host and a port.", text));
    }
    return {std::string(host), *port};
}

std::string Address::ToString() const {
    return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

bool Address::IsLoopback() const {
    if (ToLower(host) == "localhost") return true;
    in_addr v4{};
    // In host order the first octet is on top, so the shift leaves it alone and every v4 address
    // that starts with 127 counts.
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    // A v4 address mapped into v6 takes the last four bytes, so byte 12 is its first octet.
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace plinth::online
