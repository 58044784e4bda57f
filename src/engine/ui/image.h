#pragma once

#include "engine/render/sprite_view.h"

namespace plinth::engine {

/// Fills its node's rectangle with a sprite, in nine slices if that has a border, or with plain colour if there is
/// none.
class Image final : public SpriteVisual {
public:
    enum class Fit {
        Stretch,
        /// As large as fits without changing its shape.
        Contain,
        /// As small as covers the rectangle without changing its shape: for a backdrop, whose edges may go unseen.
        Cover,
    };

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;
    bool Catches(Vec2 point, const DrawState& state) const override;

    /// Gives the node the sprite's own size and pivot.
    void FitNodeToSprite();

    Fit fit = Fit::Stretch;
    /// The fraction that is shown, from the left.
    float fill = 1;
    float borderScale = 1;
    /// For a picture that is shown larger than life: worth the memory of its whole sheet at full detail.
    bool sharp = false;
    /// Of added light: how many times it is drawn halved each way, and stretched back. Soft light that is turned over
    /// much of the screen costs the software renderer far less so, and looks the same.
    int shrinks = 0;
    /// Takes touches, for the nearest control on its node or above.
    bool touchable = false;
    /// Shown in place of the sprite while set: a control's pressed, disabled or switched-on look.
    SpriteRef standIn;

private:
    void OnCreated() override;
    void PaintSlices(Painter& painter, const Sprite& shown, const Rect& area) const;
};

}  // namespace plinth::engine
