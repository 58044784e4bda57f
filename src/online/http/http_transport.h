#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "online/client/transport.h"

namespace plinth::online {

inline constexpr std::chrono::milliseconds kHttpPatience{5000};

/// The way to a server at "http://host[:port]" or "https://host[:port]"; any other URL throws std::invalid_argument.
/// An https server has to show a certificate for its name that the system trusts. A call that has not been answered
/// in full within `patience` has failed.
std::unique_ptr<Transport> MakeHttpTransport(std::string_view url, std::chrono::milliseconds patience = kHttpPatience);

}  // namespace plinth::online
