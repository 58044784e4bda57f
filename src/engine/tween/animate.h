#pragma once

#include <cmath>
#include <type_traits>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

/// Each of these starts a tween from whatever the value is when the tween begins.
///
///     Animate::Scale(Badge, 1, 0.5f, Ease::OutBack).Delay(0.5f).OnStart([this] { Badge->Show(); });
namespace plinth::engine::Animate {

inline constexpr Ease kUsualEase = Ease::OutQuad;

/// A node, given as itself, as one of its components, or by a handle to either. It owns the tween.
struct Subject {
    Subject(Node& target) : node(target) {}
    Subject(Component& component) : node(component.Object()) {}
    template <class T, std::uint32_t Generations::*Generation>
    Subject(const Handle<T, Generation>& handle) : Subject(*handle) {}

    Node& node;
};

/// A component that has a `color`, or a handle to one. It owns the tween.
struct Colored {
    template <std::derived_from<Component> T>
    Colored(T& component) : owner(component), color(component.color) {}
    template <class T, std::uint32_t Generations::*Generation>
    Colored(const Handle<T, Generation>& handle) : Colored(*handle) {}

    Component& owner;
    Color& color;
};

/// Calls `apply` with a progress that runs from 0 to 1.
Tween Progress(TweenOwner owner, float seconds, Change::Apply apply, Ease ease = kUsualEase);

/// A number, a vector or a colour that lives at least as long as `owner`.
template <class T>
Tween Value(TweenOwner owner, T& value, std::type_identity_t<T> goal, float seconds, Ease ease = kUsualEase) {
    const auto begin = [&value, goal] {
        return [&value, goal, start = value](float progress) {
            if (progress == 1) {
                value = goal;
            } else if constexpr (std::is_integral_v<T>) {
                value = static_cast<T>(std::llround(start + (static_cast<double>(goal) - start) * progress));
            } else {
                value = start + (goal - start) * progress;
            }
        };
    };
    return {owner, std::make_shared<Change>(seconds, ease, begin)};
}

/// The node's position: from its anchor, in its parent's space.
Tween Move(Subject subject, Vec2 goal, float seconds, Ease ease = kUsualEase);
Tween MoveX(Subject subject, float goal, float seconds, Ease ease = kUsualEase);
Tween MoveY(Subject subject, float goal, float seconds, Ease ease = kUsualEase);
Tween MoveInWorld(Subject subject, Vec2 goal, float seconds, Ease ease = kUsualEase);
Tween Scale(Subject subject, Vec2 goal, float seconds, Ease ease = kUsualEase);
Tween Scale(Subject subject, float goal, float seconds, Ease ease = kUsualEase);
Tween Resize(Subject subject, Vec2 goal, float seconds, Ease ease = kUsualEase);
/// The opacity of the node and of all below it.
Tween FadeTree(Subject subject, float goal, float seconds, Ease ease = kUsualEase);
Tween Tint(Colored target, Color goal, float seconds, Ease ease = kUsualEase);
Tween Fade(Colored target, float alpha, float seconds, Ease ease = kUsualEase);

// These three add to the value instead of setting it, so several at once combine.

/// By that many degrees, anticlockwise.
Tween Turn(Subject subject, float degrees, float seconds, Ease ease = kUsualEase);

/// Swings to and fro, less each time, and comes to rest where it began.
struct Shaking {
    int swingsPerSecond = 10;
    /// How many degrees each swing may stray from straight back.
    float scatter = 90;
};
Tween Shake(Subject subject, Vec2 reach, float seconds, Shaking shaking = {});
Tween Wobble(Subject subject, float degrees, float seconds, Shaking shaking = {});

}  // namespace plinth::engine::Animate
