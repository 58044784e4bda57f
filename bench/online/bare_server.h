#pragma once

#include <filesystem>

namespace plinth::online {

/// The least that answers the benchmark's calls from the store: HTTP and SQLite, with none of the service between
/// them. A caller names its player by the number in its Authorization header. Serves until it is killed.
[[noreturn]] void ServeBare(const std::filesystem::path& file);

}  // namespace plinth::online
