#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_source.h"

// How assets lie in a bundle. Their paths are lower case, and the ending of a path tells the kind of asset.
namespace plinth::engine {

/// The bundle of what is needed before the game has loaded any: the scenes, their pictures, the pieces of templates.
inline constexpr std::string_view kBootBundle = "boot";
inline constexpr int kBootBundleVersion = 1;

/// A sheet is two assets: its PNG file and, under the same path with this ending added, its index.
inline constexpr std::string_view kIndexEnding = ".index";
inline constexpr std::string_view kSceneEnding = ".scene";

/// The sprites of a sheet, without their texture.
Bytes WriteSheetIndex(const std::vector<Sprite>& sprites);
std::vector<Sprite> ReadSheetIndex(ByteView bytes);

/// A scene, or a template, whose path has no ending.
Bytes WriteSourceText(const SourceText& source);
SourceText ReadSourceText(ByteView bytes);

}  // namespace plinth::engine
