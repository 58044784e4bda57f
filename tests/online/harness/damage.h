#pragma once

#include <filesystem>
#include <string_view>

namespace plinth::test {

/// Writes 4 KiB of random bytes over the first page of the table in the folder's store, or over its header when the
/// table is empty.
void Damage(const std::filesystem::path& folder, std::string_view table);

}  // namespace plinth::test
