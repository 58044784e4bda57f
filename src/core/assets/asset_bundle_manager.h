#pragma once

#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/scene/routine.h"

/// The bundles that the game has loaded, by url and version.
namespace plinth::AssetBundleManager {

/// Takes one frame. A bundle that cannot be read ends the routine with a std::runtime_error that names it.
engine::Routine DownloadAssetBundle(std::string url, int version);
/// Null when it is not loaded.
const engine::Bundle* GetAssetBundle(std::string_view url, int version);
/// With `allObjects`, its pictures are freed too. One that is still on show is freed later rather than left dangling.
void Unload(std::string_view url, int version, bool allObjects);

// The same by a key of GameSetting::AssetInfoDict.
engine::Routine DownloadAssetBundle(std::string_view assetInfoKey);
void UnloadAssetBundle(std::string_view assetInfoKey);

void UnloadAll();

}  // namespace plinth::AssetBundleManager
