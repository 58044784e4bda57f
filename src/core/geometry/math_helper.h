#pragma once

#include <optional>

#include "base/vec3.h"

/// Geometry in the ground plane: y is ignored unless a function says otherwise.
namespace plinth::MathHelper {

inline constexpr float FLT_EPSILON_SQUARED = 1.4210855e-14f;
inline constexpr float SQRT_2 = 1.4142135f;

/// A quarter turn about the up axis.
constexpr Vec3 Rotate90(Vec3 v, bool anticlockwise) {
    return anticlockwise ? Vec3{-v.z, v.y, v.x} : Vec3{v.z, v.y, -v.x};
}

/// The ground-plane dot product over the full lengths, y included. 0 when both vectors are zero, and
/// not-a-number when just one is.
float CalIncludedAngleCos(Vec3 v1, Vec3 v2);

/// Whether `v` points against `normal`.
bool IsVectorCompressed(Vec3 v, Vec3 normal);

struct ResolvedVector {
    Vec3 along;
    Vec3 across;
};
/// A line without a direction leaves all of `v` along it.
ResolvedVector ResolveVector(Vec3 v, Vec3 line);

bool SegmentIntersectSegment(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// Whether the segment crosses an edge. The corners go round the rectangle, from its least (v0) by its greatest (v2).
bool SegmentIntersectRectangle(Vec3 a, Vec3 b, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3);

/// The coefficients (A, B, C) of the line A·x + B·z + C = 0 through two points.
Vec3 TwoPointForm2GeneralForm(Vec3 p1, Vec3 p2);
/// The signed distance from a line in that form.
float Point2Line(Vec3 point, Vec3 line);

/// Touching does not count.
bool RectangleCircleIntersect(Vec3 center, Vec3 halfSize, Vec3 circle, float radius);
/// The shortest move that takes the circle out of the rectangle; none when they do not intersect.
std::optional<Vec3> RectangleCirclePushBack(Vec3 center, Vec3 halfSize, Vec3 circle, float radius);

/// The points p, in all three dimensions, with Dot(normal, p) + offset = 0.
struct Plane {
    Vec3 normal;
    float offset = 0;
};
/// The signed distance.
float Point2Plane(Vec3 point, const Plane& plane);
bool IsPointInTheFrontOfThePlane(Vec3 point, const Plane& plane);
/// The point of the plane straight above or below `point`.
Vec3 PointFallOnPlane(Vec3 point, const Plane& plane);

}  // namespace plinth::MathHelper
