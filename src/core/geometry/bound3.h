#pragma once

#include "base/vec3.h"

namespace plinth {

/// An axis-aligned box. Its faces belong to it, so boxes that touch intersect.
struct Bound3 {
    Vec3 center;
    /// Full edge lengths.
    Vec3 size;

    constexpr Vec3 Extents() const { return size * 0.5f; }
    constexpr Vec3 Min() const { return center - Extents(); }
    constexpr Vec3 Max() const { return center + Extents(); }

    constexpr void SetExtents(Vec3 extents) { size = extents * 2; }
    /// These two move the box and keep its size.
    constexpr void SetMin(Vec3 min) { center = min + Extents(); }
    constexpr void SetMax(Vec3 max) { center = max - Extents(); }
    constexpr void SetMinMax(Vec3 min, Vec3 max) { *this = {(min + max) * 0.5f, max - min}; }

    constexpr bool Contains(Vec3 point) const { return InOrder(Min(), point) && InOrder(point, Max()); }
    constexpr bool Intersects(const Bound3& other) const {
        return InOrder(Min(), other.Max()) && InOrder(other.Min(), Max());
    }

    friend constexpr bool operator==(const Bound3&, const Bound3&) = default;
    std::size_t GetHashCode() const { return center.GetHashCode() * 31 + size.GetHashCode(); }

private:
    static constexpr bool InOrder(Vec3 low, Vec3 high) { return low.x <= high.x && low.y <= high.y && low.z <= high.z; }
};

}  // namespace plinth
