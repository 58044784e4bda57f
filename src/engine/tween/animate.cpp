/*
 * Builds tweens that move, scale, fade, tint, turn or shake their subject. Those with a goal read
 * their start when the tween begins and then set the value at each step. Turn, Shake and Wobble go
 * through Offset, which adds differences and so leaves other changes in place. The lambdas keep
 * plain references, so the tween's owner has to be what holds the value.
 */
#include "engine/tween/animate.h"

#include <numbers>
#include <utility>

#include "engine/scene/random.h"

namespace plinth::engine::Animate {
namespace {

/// Keeps `offsetAt(progress)` added to the value.
template <class T>
Tween Offset(Node& node, T& value, float seconds, Ease ease, auto offsetAt) {
    // `added` is what this tween has put in so far, so a call adds only the difference: offsets of
    // 45 and then 60 add 45 and then 15.
    const auto apply = [&value, offsetAt, added = T{}](float progress) mutable {
        const T offset = offsetAt(progress);
        value += offset - std::exchange(added, offset);
    };
    return Progress(node, seconds, apply, ease);
}

/// A path within the unit circle that leaves the centre along x and ends there again.
class Swings {
public:
    Swings(float seconds, Shaking shaking) {
        // Two swings at least, so that one turn lies between the two centres. Ten a second for 0.5
        // s give 5 swings with 4 turns, reaching 1, -0.8, 0.6 and -0.4.
        const int count = std::max(2, static_cast<int>(shaking.swingsPerSecond * seconds));
        _turns.emplace_back();
        for (int swing = 0; swing < count - 1; ++swing) {
            const float stray = Random::Between(-shaking.scatter, shaking.scatter) * std::numbers::pi_v<float> / 180;
            const float reach = (swing % 2 == 0 ? 1 : -1) * (1 - static_cast<float>(swing) / count);
            _turns.push_back(Vec2{std::cos(stray), std::sin(stray)} * reach);
        }
        _turns.emplace_back();
    }

    Vec2 At(float progress) const {
        const float position = progress * (_turns.size() - 1);
        // Held one short of the last point, so that progress 1 still has a next point to end on.
        // With 6 points, progress 0.5 is position 2.5, halfway from point 2 to point 3.
        const std::size_t from = std::min(static_cast<std::size_t>(position), _turns.size() - 2);
        return _turns[from] + (_turns[from + 1] - _turns[from]) * Eased(Ease::InOutSine, position - from);
    }

private:
    std::vector<Vec2> _turns;
};

}  // namespace

Tween Progress(TweenOwner owner, float seconds, Change::Apply apply, Ease ease) {
    return {owner, std::make_shared<Change>(seconds, ease, [call = std::move(apply)] { return call; })};
}

Tween Move(Subject subject, Vec2 goal, float seconds, Ease ease) {
    return Value(subject.node, subject.node.position, goal, seconds, ease);
}

Tween MoveX(Subject subject, float goal, float seconds, Ease ease) {
    return Value(subject.node, subject.node.position.x, goal, seconds, ease);
}

Tween MoveY(Subject subject, float goal, float seconds, Ease ease) {
    return Value(subject.node, subject.node.position.y, goal, seconds, ease);
}

Tween MoveInWorld(Subject subject, Vec2 goal, float seconds, Ease ease) {
    // World position is reached through calls, not a field, so Value has nothing to refer to.
    const auto begin = [&node = subject.node, goal] {
        return [&node, goal, start = node.WorldPosition()](float progress) {
            node.SetWorldPosition(start + (goal - start) * progress);
        };
    };
    return {subject.node, std::make_shared<Change>(seconds, ease, begin)};
}

Tween Scale(Subject subject, Vec2 goal, float seconds, Ease ease) {
    return Value(subject.node, subject.node.scale, goal, seconds, ease);
}

Tween Scale(Subject subject, float goal, float seconds, Ease ease) {
    return Scale(subject, Vec2{goal, goal}, seconds, ease);
}

Tween Resize(Subject subject, Vec2 goal, float seconds, Ease ease) {
    return Value(subject.node, subject.node.size, goal, seconds, ease);
}

Tween FadeTree(Subject subject, float goal, float seconds, Ease ease) {
    return Value(subject.node, subject.node.opacity, goal, seconds, ease);
}

Tween Tint(Colored target, Color goal, float seconds, Ease ease) {
    return Value(target.owner, target.color, goal, seconds, ease);
}

Tween Fade(Colored target, float alpha, float seconds, Ease ease) {
    return Value(target.owner, target.color.a, alpha, seconds, ease);
}

// With Lap::Onward progress runs past 1, so 90 degrees a lap make 180 after two. A restarted lap
// takes the turn off again.
Tween Turn(Subject subject, float degrees, float seconds, Ease ease) {
    return Offset(subject.node, subject.node.rotation, seconds, ease,
                  [degrees](float progress) { return degrees * progress; });
}

Tween Shake(Subject subject, Vec2 reach, float seconds, Shaking shaking) {
    // `reach` turned a quarter anticlockwise: (10, 0) gives (0, 10).
    const Vec2 across{-reach.y, reach.x};
    // Linear, because At eases each swing itself. The path is drawn up once, here, so further laps
    // repeat it.
    return Offset(subject.node, subject.node.position, seconds, Ease::Linear,
                  [reach, across, swings = Swings(seconds, shaking)](float progress) {
                      const Vec2 swing = swings.At(progress);
                      return reach * swing.x + across * swing.y;
                  });
}

Tween Wobble(Subject subject, float degrees, float seconds, Shaking shaking) {
    // Only x counts, so a stray shortens the swing: 60 degrees halve it.
    return Offset(
        subject.node, subject.node.rotation, seconds, Ease::Linear,
        [degrees, swings = Swings(seconds, shaking)](float progress) { return degrees * swings.At(progress).x; });
}

}  // namespace plinth::engine::Animate
