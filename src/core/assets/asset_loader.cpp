/*
 * Resolves an asset address to a loaded bundle and takes a template, sprite, sound or raw bytes
 * out of it. The loaders go through IfPresent, which does the lookup and logs failures, so each
 * one supplies just the step for its own type. Nothing here loads a bundle; that has to be done
 * beforehand through AssetBundleManager.
 */
#include "core/assets/asset_loader.h"

#include "base/log.h"
#include "base/text.h"
#include "core/assets/asset_bundle_manager.h"
#include "core/settings/game_setting.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/stage.h"

namespace plinth {

AssetAddress::AssetAddress(std::string_view assetInfoKey, std::string_view fileName) {
    const AssetInfo& info = GameSetting::AssetInfoDict().At(assetInfoKey);
    url = info.AssetBundleUrl;
    version = info.AssetBundleVersion;
    // Directory and file name are joined as they are, so the directory in the table has to bring
    // its own trailing slash.
    path = std::string(info.AssetDirectory).append(fileName);
}

namespace AssetLoader {
namespace {

using engine::AssetLibrary;

/// Calls `load` with the bundle and the lower-case path, if the bundle is loaded and has the asset.
template <class Load>
std::invoke_result_t<Load, engine::Bundle, std::string> IfPresent(const AssetAddress& address, Load load) {
    const engine::Bundle* bundle = AssetBundleManager::GetAssetBundle(address.url, address.version);
    const std::string path = ToLower(address.path);
    if (!bundle) {
        Log::Error("AssetBundle not found at url: {} version: {}", address.url, address.version);
    } else if (!bundle->Has(path)) {
        Log::Error("Asset not found at path: {}", path);
    } else {
        return load(*bundle, path);
    }
    // The empty value of whatever `load` returns: a null pointer, an empty vector or an empty
    // optional.
    return {};
}

engine::Node* CopyTemplate(const AssetAddress& address, engine::Node* parent) {
    return IfPresent(address, [&](const engine::Bundle&, const std::string&) {
        // The node is named by the last part of the path in its original case, not the lower-case
        // one: "templates/Shop" gives "Shop". Without a slash, rfind gives npos, npos + 1 wraps to
        // 0, and the whole path is the name.
        return &engine::Stage::Current().Spawn(address.path.substr(address.path.rfind('/') + 1), parent);
    });
}

}  // namespace

template <>
engine::Node* LoadAsset<engine::Node>(const AssetAddress& address) {
    return CopyTemplate(address, nullptr);
}

template <>
engine::SpriteRef LoadAsset<engine::Sprite>(const AssetAddress& address) {
    const std::vector<engine::SpriteRef> sprites = LoadAssetWithSubAssets(address);
    return sprites.empty() ? nullptr : sprites.front();
}

template <>
engine::SoundRef LoadAsset<engine::SoundClip>(const AssetAddress& address) {
    return IfPresent(address, [](const engine::Bundle& bundle, const std::string& path) {
        return AssetLibrary::Current().LoadSound(bundle, path);
    });
}

template <>
std::optional<Bytes> LoadAsset<Bytes>(const AssetAddress& address) {
    return IfPresent(address, [](const engine::Bundle& bundle, const std::string& path) {
        const ByteView bytes = bundle.Read(path)->view;
        // An asset of zero length still gives a filled optional, so callers can tell it from a
        // missing one.
        return std::optional<Bytes>(std::in_place, bytes.begin(), bytes.end());
    });
}

std::vector<engine::SpriteRef> LoadAssetWithSubAssets(const AssetAddress& address) {
    return IfPresent(address, [](const engine::Bundle& bundle, const std::string& path) {
        return AssetLibrary::Current().LoadSheet(bundle, path);
    });
}

// The address is taken by value because the routine resumes a frame later, when a caller's
// temporary would be gone.
engine::Routine LoadAssetWithSubAssetsAsync(AssetAddress address,
                                            std::function<void(std::vector<engine::SpriteRef>)> receive) {
    co_await engine::NextFrame{};
    receive(LoadAssetWithSubAssets(address));
}

engine::Node& Spawn(const AssetAddress& address, engine::Node* parent) {
    engine::Node* copy = CopyTemplate(address, parent);
    // The reason is in the log by now; the exception just names the path.
    if (!copy) throw std::logic_error("Cannot load the template " + address.path);
    return *copy;
}

}  // namespace AssetLoader
}  // namespace plinth
