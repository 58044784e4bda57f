#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace plinth {

/// What PackBundles found and did.
struct PackedContent {
    /// By name. The pieces of templates are not among them.
    std::vector<std::string> templates;
    std::vector<std::string> scenes;
    /// The urls of the bundles whose files were missing or out of date.
    std::vector<std::string> written;
};

/// Makes the game's bundles and the boot bundle in the folder `assets`, leaving alone those that would not change.
/// Throws std::runtime_error, naming the file, for a source that it cannot use.
PackedContent PackBundles(const std::filesystem::path& content, ByteView gameData, const std::filesystem::path& assets);

/// Returns whether it had to write.
bool WriteIfChanged(const std::filesystem::path& file, ByteView bytes);

}  // namespace plinth
