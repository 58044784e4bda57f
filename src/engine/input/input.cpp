/*
 * Turns input events into a single touch and passes it to the controls under it. Handle acts on
 * presses and lifts at once but only records a move, which Advance then reports once a frame
 * through Hold. Press chooses the pressed control, the dragged control and the keyboard focus
 * together, and Lift lets go of the first two. If the dragged control claims the touch, the
 * pressed one is released early without a click.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace plinth::engine {
namespace {

Drawable* CatcherAt(Vec2 screenPoint) {
    DrawOrder order;
    const auto items = order.Collect(Stage::Current().Root());
    // Goes backwards, so that of several drawables at one point the last in the draw order gets
    // the touch.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto& [drawable, state] = **item;
        const Camera* camera = Camera::Showing(state.layer);
        const Vec2 point = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
        // A space scaled to nothing is skipped because its inverse sends every point to the
        // origin, which a drawable there could seem to catch.
        if (state.toWorld.Determinant() == 0 || (state.clip && !state.clip->Contains(point))) continue;
        if (drawable->Catches(state.toWorld.Inverse()(point), state)) return drawable;
    }
    return nullptr;
}

/// The catcher itself, or else the nearest running control of that kind on its node or above.
template <class T>
T* Answering(Drawable* catcher) {
    if (T* itself = dynamic_cast<T*>(catcher)) return itself;
    // A press on a control inside a scrolling parent can thus find both: the control itself as the
    // Control, and the parent as the DragControl.
    for (const Node* node = catcher ? &catcher->Object() : nullptr; node; node = node->Parent())
        for (const auto& component : node->OwnedComponents())
            if (T* control = dynamic_cast<T*>(component.get()); control && control->IsRunning()) return control;
    return nullptr;
}

}  // namespace

Control* Input::ControlAt(Vec2 point) { return Answering<Control>(CatcherAt(point)); }

void Input::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    KeyControl* focus = Focus();
    switch (event.kind) {
        case Kind::Down: Press(event.position); break;
        case Kind::Move: _finger.position = event.position; break;
        case Kind::Up:
            _finger.position = event.position;
            Lift(true);
            break;
        case Kind::Lost: Lift(false); break;
        case Kind::Wheel:
            if (auto* control = Answering<DragControl>(CatcherAt(event.position))) control->OnWheel(event.notches);
            break;
        case Kind::Typed:
            if (focus) focus->OnTyped(event.text);
            break;
        case Kind::Composing:
            if (focus) focus->OnComposing(event.text);
            break;
        case Kind::Key:
            if (focus) focus->OnKey(event.key);
            break;
    }
}

void Input::Advance() {
    if (_down) Hold();
}

void Input::Press(Vec2 point) {
    // A second press while one is held is ignored, as is one outside the screen.
    if (_down || !Screen::Bounds().Contains(point)) return;
    _down = true;
    _finger = {point, point, {}};
    _reported = point;

    // Found first, so that what a listener shows under the finger does not take the touch.
    Drawable* catcher = CatcherAt(point);
    _pressed = Answering<Control>(catcher);
    _dragged = Answering<DragControl>(catcher);
    // Becomes null when the pressed control takes no keys, which is how a press elsewhere ends
    // typing.
    _focus = dynamic_cast<KeyControl*>(_pressed.Get());

    fingerDown.Emit(_finger);
    if (_dragged) _dragged->OnGrab();
    if (_pressed) _pressed->OnPress(_finger);
}

void Input::Hold() {
    // With 100 last reported and the finger now at 130, the step is 30 and 130 becomes the new
    // mark. A finger at rest is still reported, with a step of 0.
    _finger.step = _finger.position - std::exchange(_reported, _finger.position);
    fingerHeld.Emit(_finger);
    if (_dragged && _dragged->IsRunning() && _dragged->OnDrag(_finger)) ReleasePressed(false);
}

void Input::Lift(bool mayClick) {
    if (!_down) return;
    // Movement since the last frame is reported first, so the drag gets its final step and can
    // still take the touch, which rules out a click.
    if (_finger.position != _reported) Hold();
    _down = false;

    // Decided before the listeners run, so that what they show or hide does not change which
    // control is under the finger.
    const bool clicked = mayClick && _pressed && ControlAt(_finger.position) == _pressed.Get();
    _finger.lost = !mayClick;
    fingerUp.Emit(_finger);
    if (const auto dragged = std::exchange(_dragged, nullptr)) dragged->OnDrop();
    ReleasePressed(clicked);
}

void Input::ReleasePressed(bool clicked) {
    // The field is cleared before the call, so each press is released once. A control that has
    // stopped running by now is still told, but gets no click.
    if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnRelease(clicked && pressed->IsRunning());
}

}  // namespace plinth::engine
