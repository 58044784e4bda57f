#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace plinth {

using SpriteFrames = std::vector<engine::SpriteRef>;

/// The order of frames: shorter names first, so that frame 2 comes before frame 10.
struct SpriteNameComparer {
    bool operator()(const engine::SpriteRef& x, const engine::SpriteRef& y) const;
};

/// The frames of one unit's atlas, whose sprites are named Clip_Sector_Number.
class SpriteAnimation {
public:
    explicit SpriteAnimation(SpriteFrames sprites);

    /// Empty when the atlas lacks the clip or the sector.
    const SpriteFrames& Frames(std::string_view clip, std::string_view sector) const;

private:
    /// By "Clip_Sector".
    std::map<std::string, SpriteFrames, std::less<>> _frames;
};

/// The unit atlases in use, each loaded and sorted once.
namespace SpriteAnimationLibrary {

/// Where a unit's sprites are: the key of a bundle, and a sheet in it.
struct Atlas {
    std::string asset;
    std::string atlas;

    friend bool operator==(const Atlas&, const Atlas&) = default;
};

/// Loads it if need be; it stays whole for as long as it is held. Throws std::out_of_range for one without sprites.
std::shared_ptr<const SpriteAnimation> GetSpriteAnimation(std::string_view asset, std::string_view atlas);
/// Forgets every atlas but those of these cards' units, and returns, each once, those of them that are not loaded.
std::vector<Atlas> KeepOnly(const std::vector<int>& cardEntries);
void Clear();

}  // namespace SpriteAnimationLibrary

namespace MonoUtils {

/// KeepOnly for the two formations of the coming round. The caller loads what it returns before the round begins.
std::vector<SpriteAnimationLibrary::Atlas> SpriteAnimationLibrarySmartProcess();

}  // namespace MonoUtils
}  // namespace plinth
