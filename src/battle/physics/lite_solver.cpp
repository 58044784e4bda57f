#include "battle/physics/lite_solver.h"

#include <limits>

#include "core/geometry/math_helper.h"

namespace plinth::LiteSolver {
namespace {

/// The push that parts two bodies which stand on the same spot.
constexpr float TINY_MAGNITUDE = 0.01f;
constexpr float CLOSE_TO_NEGATIVE_ONE = -0.99f;

Vec3 PushAlong(Vec3 direction, float strength, Vec3 fallback) {
    return direction.Valid() ? direction.Normalized() * strength : fallback;
}

/// A push against the body's motion is turned aside, so that bodies meeting head-on slide past each other.
void Deflect(LiteRigidbody& body, Vec3 push) {
    const bool headOn = MathHelper::CalIncludedAngleCos(body.Velocity, push) < CLOSE_TO_NEGATIVE_ONE;
    body.Velocity += headOn ? MathHelper::Rotate90(push, false) : push;
}

}  // namespace

void Repulsion(LiteRigidbody& body1, LiteRigidbody& body2) {
    const Vec3 apart = (body1.Position() - body2.Position()).Flat();
    const float overlap = body1.Radius() + body2.Radius() - apart.Magnitude();
    if (overlap <= std::numeric_limits<float>::epsilon()) return;

    if (!body1.Static && !body2.Static) {
        const float mass = body1.Mass + body2.Mass;
        Deflect(body1, PushAlong(apart, overlap * body2.Mass / mass, {-TINY_MAGNITUDE, 0, 0}));
        Deflect(body2, PushAlong(-apart, overlap * body1.Mass / mass, {TINY_MAGNITUDE, 0, 0}));
    } else if (!body1.Static) {
        body1.Velocity += PushAlong(apart, overlap, {0, 0, -TINY_MAGNITUDE});
    } else if (!body2.Static) {
        body2.Velocity += PushAlong(-apart, overlap, {0, 0, TINY_MAGNITUDE});
    }
}

}  // namespace plinth::LiteSolver
