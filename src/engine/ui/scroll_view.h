#pragma once

#include <optional>

#include "engine/input/control.h"
#include "engine/scene/signal.h"

namespace plinth::engine {

/// Moves its content within the content's parent, the viewport, which it clips. Code may set the content's position
/// and size at any time: the view brings it back within its limits. Content that is too short rests at the top left.
class ScrollView final : public DragControl {
public:
    void Describe(Fields& fields) override;
    bool Catches(Vec2 point, const DrawState& state) const override;

    void OnGrab() override;
    bool OnDrag(const Finger& finger) override;
    void OnDrop() override;
    void OnWheel(float notches) override;

    Node& Content() const { return *_content; }
    Node& Viewport() const;
    /// Back to the top left, at rest.
    void Rewind();

    /// The ways in which the player may move it.
    bool horizontal = false;
    bool vertical = false;
    /// When the content has moved, whoever moved it.
    Event scroll;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLayout() override { Settle(); }

    /// The positions that the content may rest at.
    Rect Limits() const;
    Vec2 Overshoot() const;
    void Coast(float seconds);
    void Settle();

    Ref<Node> _content;
    Vec2 _velocity;
    Vec2 _draggedThisFrame;
    /// What the wheel has asked for and not yet got.
    Vec2 _glide;
    std::optional<Vec2> _reported;
    /// The axes that it was made to move along. Their limits hold even while the player is locked out.
    bool _governs[2] = {};
    bool _dragging = false;
    /// The player has pulled or flung it past a limit, from where it springs back.
    bool _stretched = false;
};

}  // namespace plinth::engine
