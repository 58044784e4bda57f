#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace plinth::engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Emits("click", click);
    fields.Value("interactable", interactable);
    fields.Value("sink", sink);
    fields.Value("pressedTint", pressedTint);
    fields.Value("disabledTint", disabledTint);
    fields.OptionalLink("image", image, ".");
    fields.Value("pressedSprite", pressedSprite);
    fields.Value("disabledSprite", disabledSprite);
}

void Button::Style(DrawState& state) const {
    Control::Style(state);
    if (IsPressed()) {
        state.toWorld.origin.y -= sink;
        state.tint = state.tint * pressedTint;
    } else if (!interactable && !disabledSprite) {
        state.tint = state.tint * disabledTint;
    }
}

bool Button::Catches(Vec2 point, const DrawState& state) const {
    // Grows about the centre: 60 by 200 becomes 110 by 200. While pressed with a sink of 8, the
    // top goes up by 16, to 8 above where it was at rest.
    const Vec2 size{std::max(state.bounds.Size().x, kLeastTouchSize), std::max(state.bounds.Size().y, kLeastTouchSize)};
    const Rect area = Rect::Around(state.bounds.Centre(), size);
    // Having sunk, it must not slip from under a finger on its top edge.
    return area.Including(area.max + Vec2{0, IsPressed() ? 2 * sink : 0}).Contains(point);
}

void Button::OnRelease(bool clicked) {
    // Cleared before Click, so handlers find the button already released.
    _held = false;
    if (clicked && interactable) Click();
}

void Button::OnLayout() {
    if (image) image->standIn = Look();
}

// Disabled wins over held, since a button can be disabled under the finger.
SpriteRef Button::Look() const { return !interactable ? disabledSprite : _held ? pressedSprite : nullptr; }

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Value("on", _on);
    fields.Emits("change", change);
    fields.Value("onSprite", onSprite);
    fields.OptionalLink("On", _onMark);
    fields.OptionalLink("Off", _offMark);
}

void Toggle::SetOn(bool on) {
    // Stops a `change` handler that sets the same state again from going round in circles.
    if (on == _on) return;
    SetOnSilently(on);
    change.Emit();
}

void Toggle::SetOnSilently(bool on) {
    // The marks follow at once, but `onSprite` waits for the next OnLayout.
    _on = on;
    ShowMarks();
}

void Toggle::OnLayout() {
    Button::OnLayout();
    ShowMarks();
}

void Toggle::Click() {
    // Switches first, so `change` comes before `click` and handlers of both see the new state.
    SetOn(!_on);
    Button::Click();
}

SpriteRef Toggle::Look() const {
    const SpriteRef look = Button::Look();
    // A pressed or disabled sprite goes before `onSprite`.
    return !look && _on ? onSprite : look;
}

void Toggle::ShowMarks() const {
    if (_onMark) _onMark->Show(_on);
    if (_offMark) _offMark->Show(!_on);
}

void TouchArea::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Emits("down", down);
    fields.Emits("up", up);
    fields.Emits("click", click);
}

void TouchArea::OnRelease(bool clicked) {
    up.Emit();
    if (clicked) click.Emit();
}

}  // namespace plinth::engine
