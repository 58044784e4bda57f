#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/audio/mixer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace plinth {

/// Where an asset lies. Usually written in place: `{AssetInfoKey::LevelAtlas, "Beach.png"}`.
struct AssetAddress {
    AssetAddress(std::string bundleUrl, int bundleVersion, std::string assetPath)
        : url(std::move(bundleUrl)), version(bundleVersion), path(std::move(assetPath)) {}
    /// Throws std::out_of_range for a key that GameSetting::AssetInfoDict lacks.
    AssetAddress(std::string_view assetInfoKey, std::string_view fileName);

    std::string url;
    int version = 0;
    /// In any case.
    std::string path;
};

/// Takes assets out of the loaded bundles. A missing bundle or asset is logged and gives nothing.
namespace AssetLoader {

namespace detail {

template <class T>
struct Loaded {
    using Type = std::shared_ptr<const T>;
};
template <>
struct Loaded<engine::Node> {
    using Type = engine::Node*;
};
template <>
struct Loaded<Bytes> {
    using Type = std::optional<Bytes>;
};

}  // namespace detail

/// A Node is a new copy of a template, at the top of the scene; a Sprite is the first of its sheet. Sprites and
/// SoundClips cannot be changed, so they are shared rather than copied.
template <class T>
typename detail::Loaded<T>::Type LoadAsset(const AssetAddress& address);

// clang-format off
template <> engine::Node* LoadAsset<engine::Node>(const AssetAddress&);
template <> engine::SpriteRef LoadAsset<engine::Sprite>(const AssetAddress&);
template <> engine::SoundRef LoadAsset<engine::SoundClip>(const AssetAddress&);
template <> std::optional<Bytes> LoadAsset<Bytes>(const AssetAddress&);
// clang-format on

/// The sprites of a sheet, in their stored order.
std::vector<engine::SpriteRef> LoadAssetWithSubAssets(const AssetAddress& address);

// The same two, answering in the next frame.
template <class T>
engine::Routine LoadAssetAsync(AssetAddress address, std::function<void(typename detail::Loaded<T>::Type)> receive) {
    co_await engine::NextFrame{};
    receive(LoadAsset<T>(address));
}
engine::Routine LoadAssetWithSubAssetsAsync(AssetAddress address,
                                            std::function<void(std::vector<engine::SpriteRef>)> receive);

/// A new copy of a template that has to exist, or its component of that kind, as the last child of `parent`.
/// Throws std::logic_error when there is none.
///
///     auto& shop = AssetLoader::Spawn<Shop>({AssetInfoKey::MiscTemplates, AssetName::ShopPopup});
engine::Node& Spawn(const AssetAddress& address, engine::Node* parent = nullptr);
template <class T>
T& Spawn(const AssetAddress& address, engine::Node* parent = nullptr) {
    return Spawn(address, parent).template Get<T>();
}

}  // namespace AssetLoader
}  // namespace plinth
