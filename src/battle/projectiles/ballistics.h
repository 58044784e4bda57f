#pragma once

#include <optional>

#include "base/vec3.h"

// Velocities are per tick, and gravity is negative.
namespace plinth::BattleHelper {

/// The throw from `start` to `end` that peaks at the height `ceiling`, or at either end if that lies higher.
Vec3 CalcParabolaInitVelocity(Vec3 start, Vec3 end, float ceiling, float gravity);

struct ParabolaArcs {
    Vec3 upper;
    Vec3 lower;
};
/// The two throws from `start` to `end` at this speed; none when it is out of reach.
std::optional<ParabolaArcs> CalcParabolaInitVelocities(Vec3 start, Vec3 end, float speed, float gravity);

}  // namespace plinth::BattleHelper
