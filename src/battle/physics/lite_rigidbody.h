#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry/bound3.h"

namespace plinth {

class Entity;

enum class kForceMode {
    Force = 0,  ///< divided by the mass
    Acceleration = 1,
};

struct ForceWithMode {
    Vec3 Force;
    kForceMode Mode;
};

/// Where a body's position sits on its bound.
enum class kBoundPivot { Center = 0, Bottom = 1, Top = 2 };

/// An upright cylinder whose radius is the x extent of its bound. Velocity and acceleration are per tick.
class LiteRigidbody {
public:
    const Bound3& Bound() const { return _bound; }
    Vec3 BoundCenter() const { return _bound.center; }
    Vec3 BoundSize() const { return _bound.size; }
    Vec3 BoundExtents() const { return _bound.Extents(); }
    float Radius() const { return BoundExtents().x; }

    /// These two leave the bound's centre where it is; the next SetPosition places it.
    void SetBoundSize(Vec3 size) { _bound.size = size; }
    void SetBoundExtents(Vec3 extents) { _bound.SetExtents(extents); }

    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position) {
        _position = _bound.center = position;
        if (BoundPivot == kBoundPivot::Bottom) _bound.center.y += BoundExtents().y;
        if (BoundPivot == kBoundPivot::Top) _bound.center.y -= BoundExtents().y;
    }

    /// Takes effect in the world's next update.
    void AddForce(Vec3 force, kForceMode mode) { ForceBuffer.push_back({force, mode}); }

    /// Two bodies meet only when each is interested in a CollisionGroup of the other.
    std::uint32_t Group = 0;
    std::uint32_t InterestedGroup = 0;

    Vec3 Velocity;
    Vec3 Acceleration;
    float Mass = 1;
    float Bounciness = 1;
    float Friction = 0;
    kBoundPivot BoundPivot = kBoundPivot::Center;
    bool Static = false;  ///< pushes, and is never pushed
    bool Sensor = false;  ///< reports contacts, and neither pushes nor is pushed
    bool Gravity = false;
    bool Ground = false;
    bool Exist = true;  ///< once false, the world drops the body at its next update
    Entity* UserData = nullptr;
    std::vector<ForceWithMode> ForceBuffer;
    std::string Tag;

private:
    Bound3 _bound;
    Vec3 _position;
};

}  // namespace plinth
