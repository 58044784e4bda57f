#pragma once

#include "battle/physics/lite_rigidbody.h"

/// Contact between two bodies. It works in the ground plane; height only decides whether they pass over one another.
namespace plinth::LiteSolver {

/// Bodies that just touch intersect.
inline bool TestIntersection(const LiteRigidbody& a, const LiteRigidbody& b) {
    const float reach = a.Radius() + b.Radius();
    const bool near = Vec3::SqrDistanceXZ(a.BoundCenter(), b.BoundCenter()) <= reach * reach;
    return near && a.Bound().Min().y <= b.Bound().Max().y && a.Bound().Max().y >= b.Bound().Min().y;
}

/// Changes the velocities of two overlapping bodies so that they part, the lighter one giving more way.
void Repulsion(LiteRigidbody& body1, LiteRigidbody& body2);

}  // namespace plinth::LiteSolver
