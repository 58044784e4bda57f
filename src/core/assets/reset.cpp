/*
 * Lets go of the pools first, then audio and sprite sheets, and unloads the bundles behind them
 * all last.
 */
#include "core/assets/reset.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/assets/audio_manager.h"
#include "core/assets/global_asset.h"
#include "core/assets/recycle_center.h"

namespace plinth {

void ResetAssets() {
    RecycleCenter::Destroy();
    AudioManager::Instance() = {};
    GlobalAsset::ClearSpriteSheet();
    AssetBundleManager::UnloadAll();
}

}  // namespace plinth
