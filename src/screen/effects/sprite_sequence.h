#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/codec.h"

namespace plinth {

/// The sprites Name_0, Name_1... of a sheet, at least one, which a template writes as "Sheet/Name".
struct SpriteSequence {
    std::vector<engine::SpriteRef> sprites;
};

template <>
SpriteSequence engine::Codec<SpriteSequence>::Read(const Data&, AssetSource&);

}  // namespace plinth
