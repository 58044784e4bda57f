/*
 * Extends the engine's toggle with a lasting "on" look. Depending on the transition, either Look
 * swaps the picture or OnLayout tints the image.
 */
#include "screen/framework/toggle_button.h"

#include "engine/scene/fields.h"

namespace plinth {

void ToggleButton::Describe(engine::Fields& fields) {
    Toggle::Describe(fields);
    fields.Choice("transition", _transition, {"sprite", "color"});
    fields.Value("normalColor", _normalColor);
    fields.Value("pressedColor", _pressedColor);
}

void ToggleButton::OnLayout() {
    Toggle::OnLayout();
    if (_transition == Transition::ColorTint) image->color = IsOn() ? _pressedColor : _normalColor;
}

engine::SpriteRef ToggleButton::Look() const {
    // The base look is used while the toggle is off, when it works by colour, or when no pressed
    // sprite is set.
    return _transition == Transition::SpriteSwap && IsOn() && pressedSprite ? pressedSprite : Toggle::Look();
}

}  // namespace plinth
