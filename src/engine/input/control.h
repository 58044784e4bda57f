#pragma once

#include <string_view>

#include "engine/input/finger.h"
#include "engine/input/input_event.h"
#include "engine/render/drawable.h"

namespace plinth::engine {

/// Takes the touches that land in its node's rectangle.
class Control : public Drawable {
public:
    bool Catches(Vec2 point, const DrawState& state) const override { return state.bounds.Contains(point); }

    virtual void OnPress(const Finger&) {}
    /// `clicked` when the finger lifts on the control and has not scrolled anything meanwhile.
    virtual void OnRelease(bool /*clicked*/) {}
};

/// A control that also follows the touches that land on controls below it.
class DragControl : public Control {
public:
    virtual void OnGrab() = 0;
    /// In every frame of the touch. Returns whether it has taken the touch for itself.
    virtual bool OnDrag(const Finger& finger) = 0;
    virtual void OnDrop() = 0;
    virtual void OnWheel(float notches) = 0;
};

/// A control that gets the keyboard from a press on it until a press elsewhere.
class KeyControl : public Control {
public:
    virtual void OnTyped(std::string_view text) = 0;
    virtual void OnComposing(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

}  // namespace plinth::engine
