#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/asset_source.h"

namespace plinth::engine {

/// Scenes and templates from strings, and three sprites of 64 x 64 pixels:
/// - Quarters: red and green above, blue and white below, with its pivot at the bottom left;
/// - Frame: a red border of 16 round white, cut in nine slices;
/// - Panel: the same, marked as a panel whose middle is opaque and whose edges might not be;
/// - Stripes: upright, one white pixel to three black.
class SampleAssets final : public AssetSource {
public:
    SampleAssets();

    SpriteRef FindSprite(std::string_view name) override;
    std::shared_ptr<const SoundClip> FindSound(std::string_view) override { return nullptr; }
    std::optional<SourceText> FindTemplate(std::string_view name) override;
    std::optional<SourceText> FindScene(std::string_view name) override { return FindTemplate(name); }

    std::map<std::string, std::string, std::less<>> sources;

private:
    std::map<std::string, SpriteRef, std::less<>> _sprites;
};

}  // namespace plinth::engine
