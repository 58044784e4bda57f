/*
 * Draws a sprite as textured quads. SpriteView sets the flip and skew, chooses the sheet and hands
 * the whole sprite to PaintPart, which turns fractions of the sprite into texels and splits the
 * quad when the picture is slid.
 */
#include "engine/render/sprite_view.h"

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace plinth::engine {

void SpriteVisual::Describe(Fields& fields) {
    Visual::Describe(fields);
    fields.Value("sprite", sprite);
    fields.Value("flipX", flipX);
    fields.Value("flipY", flipY);
    fields.Value("additive", additive);
    fields.Value("textureOffset", textureOffset);
}

void SpriteVisual::PaintPart(Painter& painter, const Sprite& shown, const Rect& area, const Rect& part) const {
    const auto paint = [&](const Rect& where, const Rect& what) {
        const auto texel = [&shown](float x, float y) {
            // Fractions rise from the bottom but texels run from the top: with rect.y 10 and
            // height 20, y = 1 gives 10 and y = 0 gives 30.
            return Vec2{shown.rect.x + x * shown.rect.width, shown.rect.y + (1 - y) * shown.rect.height};
        };
        painter.Quad(where, {texel(what.min.x, what.max.y), texel(what.max.x, what.min.y)}, color);
    };
    if (textureOffset == Vec2{}) return paint(area, part);

    // A sheet cannot wrap round one of its sprites, so the part is cut where it passes the sprite's edges.
    const Vec2 offset = textureOffset - Vec2{std::floor(textureOffset.x), std::floor(textureOffset.y)};
    const Rect slid{part.min + offset, part.max + offset};
    // A part within the sprite, slid by less than 1, reaches no further than these four tiles.
    for (const Vec2 tile : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Rect piece = slid.Intersection({tile, tile + Vec2{1, 1}});
        if (piece.IsEmpty()) continue;
        // Slid by 0.25, a whole sprite spans 0.25 to 1.25: the first 75% of the area shows 0.25 to
        // 1, and the rest shows 0 to 0.25.
        paint({area.At(slid.FractionAt(piece.min)), area.At(slid.FractionAt(piece.max))},
              {piece.min - tile, piece.max - tile});
    }
}

void SpriteView::Describe(Fields& fields) {
    SpriteVisual::Describe(fields);
    fields.Value("skew", skew);
}

void SpriteView::Paint(Painter& painter) {
    if (!sprite) return;
    painter.Transform({{flipX ? -1.0f : 1.0f, 0}, {skew, flipY ? -1.0f : 1.0f}, {}});
    painter.Use(*sprite, {sprite->pixelsPerUnit, sprite->pixelsPerUnit}, additive);
    const Vec2 size = sprite->WorldSize();
    // Puts the pivot at the origin, round which the flips turn: size 2 × 1 with pivot (0.5, 0)
    // spans -1 to 1 across and 0 to 1 up.
    PaintPart(painter, *sprite, {-size * sprite->pivot, size - size * sprite->pivot}, {{0, 0}, {1, 1}});
}

}  // namespace plinth::engine
