/*
 * Reads numbered sprites from a template's text until one is not found.
 */
#include "screen/effects/sprite_sequence.h"

#include <fmt/core.h>

#include "engine/scene/asset_source.h"

namespace plinth {

template <>
SpriteSequence engine::Codec<SpriteSequence>::Read(const Data& data, AssetSource& assets) {
    SpriteSequence sequence;
    // The size is the next number, so a gap ends the list: _0, _1, _3 gives two sprites.
    while (auto sprite = assets.FindSprite(fmt::format("{}_{}", data.Text(), sequence.sprites.size()))) {
        sequence.sprites.push_back(std::move(sprite));
    }
    if (sequence.sprites.empty()) data.Fail(fmt::format("there is no sprite '{}_0'", data.scalar));
    return sequence;
}

}  // namespace plinth
