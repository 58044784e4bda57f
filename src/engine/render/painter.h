#pragma once

#include "engine/render/drawable.h"
#include "engine/render/pass.h"
#include "engine/render/sprite.h"

namespace plinth::engine {

/// Adds quads to a pass. Drawables give it areas in their node's space.
class Painter {
public:
    /// Sheets are drawn from copies that are halved at least `leastHalvings` times.
    Painter(Pass& pass, const Affine& worldToPixels, int leastHalvings);

    /// Turns to the next drawable, with plain colour in hand.
    void Begin(const DrawState& state);

    const Rect& Bounds() const { return _bounds; }
    float PixelsPerUnit() const { return std::sqrt(std::abs(_toPixels.Determinant())); }

    /// Applies to the areas that follow.
    void Transform(const Affine& inner) { _toPixels = _toPixels * inner; }
    /// Moves the origin to the nearest corner of a pixel.
    void SnapToPixels();

    /// Lets this drawable have sheets at full detail in a window that otherwise does without.
    void AllowFullDetail() { _leastHalvings = 0; }
    /// Takes the copy of the sprite's sheet that suits that many of its full-detail pixels to a unit.
    void Use(const Sprite& sprite, Vec2 texelsPerUnit, bool additive);
    /// The side of a pixel of the copy in hand, in pixels at full detail.
    float TexelSize() const { return static_cast<float>(1 << _brush.halvings); }
    /// Takes a surface as it is, or plain colour for null.
    void Use(Surface* surface, bool additive = false);
    /// Of the sprite in hand: whether the quads that follow are cut from a part of it that is opaque.
    void CutsOpaque(bool opaque) { _brush.opaque = opaque; }
    /// Of added light in hand: draws what follows up to that many times halved each way, and stretches it back. It is
    /// halved only as far as that skips none of the sprite's texels.
    void Shrink(int times);

    /// `texels` are the surface's pixels at full detail, from its top left.
    void Quad(const Rect& area, const Rect& texels, Color color);
    void Quad(const Rect& area, Color color) { Quad(area, {}, color); }

private:
    Pass& _pass;
    Affine _worldToPixels;
    int _usualLeastHalvings;

    int _leastHalvings = 0;
    Affine _toPixels;
    Rect _bounds;
    Color _tint;
    Brush _brush;
    /// What may be sampled.
    Rect _texelLimits;
    Vec2 _surfaceSize;
    /// Of the sprite in hand, at full detail.
    Vec2 _texelsPerPixel;
};

}  // namespace plinth::engine
