#pragma once

#include <filesystem>

#include "base/bytes.h"

namespace plinth {

/// Turns the YAML files below a folder into the game-data file, and leaves that file loaded in the table manager.
///
/// Each YAML document is either a sheet (`sheet`, `rows` and, for the columns that rows leave out, `defaults`) or
/// `texts` by key. A text column holds a key or, in place, the text itself as `{en: ..., zh: ...}`.
/// Throws std::runtime_error, naming the file and the line, at the first thing that it cannot read.
Bytes PackTables(const std::filesystem::path& folder);

}  // namespace plinth
