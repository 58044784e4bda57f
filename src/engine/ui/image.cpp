/*
 * Draws a sprite, or a flat colour where there is none, into the node's rectangle. Paint settles
 * the mirroring, which picture is shown and how much room it takes; PaintSlices then cuts that
 * room into three by three pieces and passes on those that the fill leaves visible. Borders count
 * only under the stretch fit: with the others they are zero, and only the middle piece has any
 * extent.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace plinth::engine {

void Image::Describe(Fields& fields) {
    SpriteVisual::Describe(fields);
    fields.Choice("fit", fit, {"stretch", "contain", "cover"});
    fields.Value("fill", fill);
    fields.Value("borderScale", borderScale);
    fields.Value("sharp", sharp);
    fields.Value("shrinks", shrinks);
    fields.Value("touchable", touchable);
}

bool Image::Catches(Vec2 point, const DrawState& state) const { return touchable && state.bounds.Contains(point); }

void Image::FitNodeToSprite() {
    if (!sprite) return;
    Object().size = sprite->CanvasSize();
    Object().pivot = sprite->pivot;
}

void Image::OnCreated() {
    Node& node = Object();
    // A size that was set is kept, and so is a zero size between anchors that lie apart.
    if (sprite && node.size == Vec2{} && node.anchorMin == node.anchorMax) node.size = sprite->CanvasSize();
}

void Image::Paint(Painter& painter) {
    Rect area = painter.Bounds();
    // Put as a negation so that a fill that is not a number is turned away too.
    if (area.IsEmpty() || !(fill > 0)) return;

    const Vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // Turns about the centre: with that at 50, a flipped x of 20 lands at 80. A partly filled
    // image that is flipped so fills from the right.
    painter.Transform({{mirror.x, 0}, {0, mirror.y}, area.Centre() - area.Centre() * mirror});

    const Sprite* shown = standIn ? standIn.get() : sprite.get();
    if (!shown) {
        painter.Use(nullptr, additive);
        return painter.Quad({area.min, area.At({std::min(fill, 1.0f), 1})}, color);
    }
    if (fit != Fit::Stretch) {
        // For a square sprite of 100 in an area of 200 by 100, room is {2, 1}. Contain takes 1 and
        // leaves the sides free; Cover takes 2 and overhangs by 50 above and below.
        const Vec2 room = area.Size() / shown->CanvasSize();
        const float scale = fit == Fit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y);
        area = Rect::Around(area.Centre(), shown->CanvasSize() * scale);
    }
    if (sharp) painter.AllowFullDetail();
    PaintSlices(painter, *shown, area);
}

void Image::PaintSlices(Painter& painter, const Sprite& shown, const Rect& area) const {
    const Vec2 texels{shown.rect.width, shown.rect.height};
    const Insets border = fit == Fit::Stretch ? shown.border : Insets{};
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};

    // Where the borders would meet they give way; a bar that is nearly empty keeps its height and loses its ends.
    Vec2 unitsPerTexel = area.Size() / texels;
    for (const int axis : {0, 1}) {
        // Borders of 30 texels on both sides, at 1 unit each, need 60 units. In an area only 30
        // wide the scale drops to 0.5, so each takes 15. An axis without borders keeps the plain
        // stretch.
        if (border.Total()[axis] > 0)
            unitsPerTexel[axis] =
                std::min(borderScale * 100 / shown.pixelsPerUnit, area.Size()[axis] / border.Total()[axis]);
    }
    painter.Use(shown, Vec2{1, 1} / unitsPerTexel, additive);
    painter.Shrink(shrinks);

    const Vec2 edges[] = {area.min, area.min + low * unitsPerTexel, area.max - high * unitsPerTexel, area.max};
    const Rect middle{low / texels, Vec2{1, 1} - high / texels};
    // Filtering would smear the borders into a middle that is stretched, so that keeps a texel away from them.
    Vec2 guard;
    // Half the middle is the most that may go, or its start would pass its end.
    for (const int axis : {0, 1})
        if (border.Total()[axis] > 0)
            guard[axis] = std::min(painter.TexelSize() / texels[axis], middle.Size()[axis] / 2);
    const Vec2 starts[] = {{0, 0}, middle.min + guard, middle.max};
    const Vec2 ends[] = {middle.min, middle.max - guard, {1, 1}};

    // A panel's middle is most of what it covers, and often opaque where its edges are not.
    const bool opaqueMiddle = fit == Fit::Stretch && textureOffset == Vec2{} && shown.opaqueMiddle;
    const Rect filled{area.min, fill < 1 ? area.At({fill, 1}) : area.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.CutsOpaque(row == 1 && column == 1 ? opaqueMiddle || shown.opaque : shown.opaque);
            const Rect slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect part{{starts[column].x, starts[row].y}, {ends[column].x, ends[row].y}};
            // The texture is cut by the same fraction as the slice. At a fill of 0.5, in an area
            // from 0 to 100 with borders of 10, the middle from 10 to 90 ends at 50 and shows half
            // its texels; the right column is skipped.
            const Rect visible = slice.Intersection(filled);
            if (!visible.IsEmpty())
                PaintPart(painter, shown, visible, {part.min, part.At(slice.FractionAt(visible.max))});
        }
    }
}

}  // namespace plinth::engine
