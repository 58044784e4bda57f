#pragma once

#include "engine/input/control.h"
#include "engine/scene/signal.h"
#include "engine/ui/image.h"

namespace plinth::engine {

/// Its looks apply to its node and all below. When it is not enabled, touches pass through it.
class Button : public Control {
public:
    /// However small it looks, it is this wide and high to the finger.
    static constexpr float kLeastTouchSize = 110;

    void Describe(Fields& fields) override;
    void Style(DrawState& state) const override;
    bool Catches(Vec2 point, const DrawState& state) const override;
    void OnPress(const Finger&) override { _held = true; }
    void OnRelease(bool clicked) override;

    bool IsPressed() const { return _held && interactable; }

    Event click;
    /// Otherwise it looks disabled, and takes touches without answering.
    bool interactable = true;
    /// How far it moves down while pressed.
    float sink = 8;
    Color pressedTint = Color::Grey(0.88f);
    /// For a button that has no disabled sprite.
    Color disabledTint = Color::Grey(0.6f);
    /// The picture that the two sprites stand in for: its own node's by default.
    Ref<Image> image;
    SpriteRef pressedSprite;
    SpriteRef disabledSprite;

protected:
    void OnLayout() override;
    virtual void Click() { click.Emit(); }
    /// What stands in for the image's sprite now, or null.
    virtual SpriteRef Look() const;

private:
    bool _held = false;
};

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _on; }
    /// Emits `change` if that is one.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event change;
    SpriteRef onSprite;

protected:
    void OnLayout() override;
    void Click() override;
    SpriteRef Look() const override;

private:
    void ShowMarks() const;

    bool _on = false;
    Ref<Node> _onMark;
    Ref<Node> _offMark;
};

/// Reports touches and has no look. With nothing bound, it only keeps them from what lies behind.
class TouchArea final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnPress(const Finger&) override { down.Emit(); }
    void OnRelease(bool clicked) override;

    Event down;
    Event up;
    Event click;
};

}  // namespace plinth::engine
