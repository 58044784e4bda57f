#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace plinth::engine {

class Texture;

/// A named rectangle of a texture. All lengths are in the texture's pixels at full detail.
struct Sprite {
    /// The edges that keep their size when the sprite is stretched in nine slices.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    /// From the texture's top left.
    Rect rect;
    /// A fraction of the rectangle from its bottom left; it may lie outside.
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    /// Pixels per world unit; in the interface, per 100 canvas units.
    float pixelsPerUnit = 100;
};

/// Keeps the sprite's sheet in memory.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace plinth::engine
