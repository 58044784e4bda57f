#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace plinth::engine {

/// What sprites in the world and images in the interface have in common.
class SpriteVisual : public Visual {
public:
    void Describe(Fields& fields) override;

    SpriteRef sprite;
    bool flipX = false;
    bool flipY = false;
    /// Adds its light to what is behind it.
    bool additive = false;
    /// Slides the picture within its outline, wrapping round; in fractions of the sprite.
    Vec2 textureOffset;

protected:
    /// Fills `area` with `part` of `shown`, given in fractions from its bottom left.
    void PaintPart(Painter& painter, const Sprite& shown, const Rect& area, const Rect& part) const;
};

/// Shows a sprite at its own size in world units, standing on its pivot.
class SpriteView final : public SpriteVisual {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    /// Leans it like a cast shadow: how far a point moves right for each unit that it lies above the pivot in the
    /// sprite, however that is flipped.
    float skew = 0;
};

}  // namespace plinth::engine
