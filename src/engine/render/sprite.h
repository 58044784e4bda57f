#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace plinth::engine {

class Texture;

/// A named rectangle of a texture. All lengths are in the texture's pixels at full detail.
struct Sprite {
    /// From the texture's top left.
    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;

        bool operator==(const Area&) const = default;
    };

    Vec2 WorldSize() const { return Vec2{rect.width, rect.height} / pixelsPerUnit; }
    Vec2 CanvasSize() const { return Vec2{rect.width, rect.height} * (100 / pixelsPerUnit); }

    std::string name;
    std::shared_ptr<Texture> texture;
    Area rect;
    /// A fraction of the rectangle from its bottom left; it may lie outside.
    Vec2 pivot{0.5f, 0.5f};
    /// The edges that keep their size when the sprite is stretched in nine slices.
    Insets border;
    /// Pixels per world unit; in the interface, per 100 canvas units.
    float pixelsPerUnit = 100;
    /// Every pixel that it or a halved copy of its sheet shows is opaque, so it can be drawn without blending.
    bool opaque = false;
    /// The same of the part that lies within its border.
    bool opaqueMiddle = false;
};

/// Keeps the sprite's sheet in memory.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace plinth::engine
