#pragma once

#include <filesystem>
#include <vector>

#include "base/bytes.h"
#include "engine/render/sprite.h"

namespace plinth {

/// The sprites that a sheet's index lists. Throws std::runtime_error, naming the file and the line, for an entry
/// that is malformed, repeats a name or reaches outside the picture.
std::vector<engine::Sprite> ReadSheetSource(const std::filesystem::path& index, ByteView png);

}  // namespace plinth
