#pragma once

#include "engine/input/control.h"
#include "engine/scene/signal.h"
#include "engine/scene/sole.h"

namespace plinth::engine {

/// Tells listeners of the finger wherever it is, and then the control that it is on.
class Input final : public Sole<Input> {
public:
    Signal<const Finger&> fingerDown;
    /// In every frame while it is down.
    Signal<const Finger&> fingerHeld;
    /// Also when the touch is lost, which Finger::lost tells.
    Signal<const Finger&> fingerUp;

    void Handle(const InputEvent& event);
    /// Once a frame, after the events.
    void Advance();

    /// The control that a touch at that point of the screen would press, or null.
    static Control* ControlAt(Vec2 point);

    /// The control that has the keyboard, or null.
    KeyControl* Focus() const { return _focus && _focus->IsRunning() ? _focus.Get() : nullptr; }
    void SetFocus(KeyControl* control) { _focus = control; }

private:
    void Press(Vec2 point);
    void Hold();
    void Lift(bool mayClick);
    void ReleasePressed(bool clicked);

    Finger _finger;
    Vec2 _reported;
    bool _down = false;
    Ref<Control> _pressed;
    Ref<DragControl> _dragged;
    Ref<KeyControl> _focus;
};

}  // namespace plinth::engine
