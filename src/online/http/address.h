#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth::online {

/// Followed by the operation's name, the path of every request.
inline constexpr std::string_view kPathPrefix = "/v1/";

struct Address {
    std::string host;
    int port = 0;

    /// Reads "host:port" or "[v6 address]:port". Throws std::invalid_argument.
    static Address Parse(std::string_view text, std::optional<int> defaultPort = std::nullopt);
    std::string ToString() const;
    /// Whether only this machine can reach it: "localhost", or a loopback address of either family. Any other name
    /// counts as reachable from beyond.
    bool IsLoopback() const;
};

}  // namespace plinth::online
