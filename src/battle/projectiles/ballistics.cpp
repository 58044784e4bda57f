/*
 * Solves for launch velocities under constant gravity, counted in ticks: one function fixes the
 * height of the peak, the other the launch speed. Neither keeps any state.
 */
#include "battle/projectiles/ballistics.h"

#include <algorithm>
#include <cmath>

namespace plinth::BattleHelper {

Vec3 CalcParabolaInitVelocity(Vec3 start, Vec3 end, float ceiling, float gravity) {
    // With both ends at y 0, ceiling 4 and gravity -0.5, each half takes 4 ticks, so the throw
    // rises at 2 and covers 16 units at 2 per tick.
    const float peak = std::max({ceiling, start.y, end.y});
    const float ticksUp = std::sqrt(2 * (start.y - peak) / gravity);
    const float ticksDown = std::sqrt(2 * (end.y - peak) / gravity);
    const Vec3 across = (end - start).Flat() / std::max(ticksUp + ticksDown, 1.0f);
    return {across.x, -ticksUp * gravity, across.z};
}

std::optional<ParabolaArcs> CalcParabolaInitVelocities(Vec3 start, Vec3 end, float speed, float gravity) {
    const Vec3 offset = end - start;
    const float a = speed * speed + offset.y * gravity;
    const float discriminant = a * a - gravity * gravity * offset.SqrMagnitude();
    if (discriminant < Vec3::kEpsilon) return std::nullopt;

    const auto arc = [&](float root) {
        // The larger root means the longer flight, which is the upper arc.
        const float ticks = std::sqrt((a + root) / (gravity * gravity / 2));
        return Vec3{offset.x / ticks, (offset.y - 0.5f * gravity * (ticks * ticks)) / ticks, offset.z / ticks};
    };
    return ParabolaArcs{arc(std::sqrt(discriminant)), arc(-std::sqrt(discriminant))};
}

}  // namespace plinth::BattleHelper
