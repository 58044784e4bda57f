#include "core/assets/asset_bundle_manager.h"

#include <map>

#include "core/settings/game_setting.h"
#include "engine/assets/asset_library.h"

namespace plinth::AssetBundleManager {
namespace {

using engine::AssetLibrary;
using Key = std::pair<std::string, int>;

struct AssetBundleRef {
    std::shared_ptr<const engine::Bundle> assetBundle;
    /// Kept ready while the bundle is loaded, so that the first effect of a battle waits for no picture.
    std::vector<engine::SpriteRef> templateSprites;
};

std::map<Key, AssetBundleRef> assetBundleRefs;

AssetBundleRef Open(std::string_view url, int version) try {
    AssetLibrary& library = AssetLibrary::Current();
    AssetBundleRef loaded{library.OpenBundle(url, version)};
    loaded.assetBundle->Verify();
    if (url.starts_with("templates/")) {
        for (const std::string& path : loaded.assetBundle->Paths()) {
            std::ranges::move(library.LoadSheet(*loaded.assetBundle, path), std::back_inserter(loaded.templateSprites));
        }
    }
    return loaded;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("WWW download:") + error.what());
}

}  // namespace

// A bundle is mapped, not fetched, so loading one is done at once; only one that is loaded already takes a frame.
engine::Routine DownloadAssetBundle(std::string url, int version) {
    if (GetAssetBundle(url, version))
        co_await engine::NextFrame{};
    else
        assetBundleRefs.emplace(Key(url, version), Open(url, version));
}

const engine::Bundle* GetAssetBundle(std::string_view url, int version) {
    const auto found = assetBundleRefs.find(Key(url, version));
    return found != assetBundleRefs.end() ? found->second.assetBundle.get() : nullptr;
}

void Unload(std::string_view url, int version, bool allObjects) {
    if (assetBundleRefs.erase(Key(url, version)) > 0 && allObjects) AssetLibrary::Current().ReleaseUnused();
}

engine::Routine DownloadAssetBundle(std::string_view assetInfoKey) {
    const AssetInfo& info = GameSetting::AssetInfoDict().At(assetInfoKey);
    return DownloadAssetBundle(info.AssetBundleUrl, info.AssetBundleVersion);
}

void UnloadAssetBundle(std::string_view assetInfoKey) {
    const AssetInfo& info = GameSetting::AssetInfoDict().At(assetInfoKey);
    Unload(info.AssetBundleUrl, info.AssetBundleVersion, true);
}

void UnloadAll() { assetBundleRefs.clear(); }

}  // namespace plinth::AssetBundleManager
