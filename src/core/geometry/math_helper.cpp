/*
 * Answers the game's plane geometry questions with a few small helpers. DotXZ and CrossXZ carry
 * the ground-plane tests, Straddles builds the segment tests on them, and OffsetFromRectangle
 * serves both circle functions. Nothing here keeps state, and rectangles are taken to lie along
 * the x and z axes.
 */
#include "core/geometry/math_helper.h"

#include <algorithm>

namespace plinth::MathHelper {
namespace {

float DotXZ(Vec3 a, Vec3 b) { return a.x * b.x + a.z * b.z; }
float CrossXZ(Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; }

// The cross products have opposite signs when p and q lie on different sides of the line through
// from and to. A point on that line gives 0, so touching counts.
bool Straddles(Vec3 from, Vec3 to, Vec3 p, Vec3 q) {
    return CrossXZ(to - from, p - from) * CrossXZ(to - from, q - from) <= 0;
}

// An axis on which the point is within the rectangle gives 0. With a half size of 2, an offset of
// 3 gives 1 and an offset of -1.5 gives 0.
Vec3 OffsetFromRectangle(Vec3 offset, Vec3 halfSize) {
    return {offset.x - std::clamp(offset.x, -halfSize.x, halfSize.x), 0,
            offset.z - std::clamp(offset.z, -halfSize.z, halfSize.z)};
}

}  // namespace

float CalIncludedAngleCos(Vec3 v1, Vec3 v2) {
    const float length1 = v1.Magnitude();
    const float length2 = v2.Magnitude();
    if (length1 == 0 && length2 == 0) return 0;
    return DotXZ(v1, v2) / (length1 * length2);
}

bool IsVectorCompressed(Vec3 v, Vec3 normal) { return DotXZ(v, normal) < 0; }

ResolvedVector ResolveVector(Vec3 v, Vec3 line) {
    if (v.Flat() == Vec3::zero) return {};
    if (line.Flat().Magnitude() < FLT_EPSILON_SQUARED) return {.along = v};

    // Dividing by the line's own squared length means that it need not be a unit vector: v = (3,
    // 0, 4) on the line (2, 0, 0) gives 6 / 4 of the line, so along = (3, 0, 0) and across = (0,
    // 0, 4).
    const Vec3 along = line.Flat() * (DotXZ(v, line) / DotXZ(line, line));
    return {along, v.Flat() - along};
}

bool SegmentIntersectSegment(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return Straddles(a, b, c, d) && Straddles(c, d, a, b); }

bool SegmentIntersectRectangle(Vec3 a, Vec3 b, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3) {
    // These two rejections rely on v0 being least and v2 greatest. They also drop a segment that
    // lies on an edge's line but beyond the rectangle, for which the cross products below are all
    // 0.
    if (std::max(a.x, b.x) < v0.x || std::min(a.x, b.x) > v2.x) return false;
    if (std::max(a.z, b.z) < v0.z || std::min(a.z, b.z) > v2.z) return false;
    // A segment wholly inside crosses no edge, so the result is false for it.
    return SegmentIntersectSegment(a, b, v0, v1) || SegmentIntersectSegment(a, b, v1, v2) ||
           SegmentIntersectSegment(a, b, v2, v3) || SegmentIntersectSegment(a, b, v3, v0);
}

// A, B and C travel in x, y and z, which is why Point2Line multiplies point.z by line.y. The
// points (0, 0, 1) and (2, 0, 1) give (0, -2, 2), that is z = 1. They must differ in the plane, or
// A and B are both 0 and Point2Line divides by 0.
Vec3 TwoPointForm2GeneralForm(Vec3 p1, Vec3 p2) { return {p2.z - p1.z, p1.x - p2.x, p1.z * p2.x - p1.x * p2.z}; }

float Point2Line(Vec3 point, Vec3 line) {
    return (line.z + point.x * line.x + point.z * line.y) / std::sqrt(line.x * line.x + line.y * line.y);
}

bool RectangleCircleIntersect(Vec3 center, Vec3 halfSize, Vec3 circle, float radius) {
    return OffsetFromRectangle(circle - center, halfSize).SqrMagnitude() < radius * radius;
}

std::optional<Vec3> RectangleCirclePushBack(Vec3 center, Vec3 halfSize, Vec3 circle, float radius) {
    if (!RectangleCircleIntersect(center, halfSize, circle, radius)) return std::nullopt;

    const Vec3 offset = circle - center;
    if (const Vec3 outside = OffsetFromRectangle(offset, halfSize); outside.Valid()) {
        return outside.Normalized() * (radius - outside.Magnitude());
    }
    // For a centre inside the rectangle, the way out is through the nearer side plus the radius.
    // With a half size of (2, 0, 1), an offset of (1.5, 0, 0.2) and a radius of 0.5, depthX is 1
    // and depthZ 1.3, so the circle moves 1 along x. A tie goes to z.
    const float depthX = halfSize.x - std::abs(offset.x) + radius;
    const float depthZ = halfSize.z - std::abs(offset.z) + radius;
    return depthX < depthZ ? Vec3{std::copysign(depthX, offset.x), 0, 0} : Vec3{0, 0, std::copysign(depthZ, offset.z)};
}

float Point2Plane(Vec3 point, const Plane& plane) {
    return (Vec3::Dot(plane.normal, point) + plane.offset) / plane.normal.Magnitude();
}

bool IsPointInTheFrontOfThePlane(Vec3 point, const Plane& plane) { return Point2Plane(point, plane) > 0; }

// Solves the plane's equation for y, so normal.y must not be 0: an upright plane has no single
// point above or below.
Vec3 PointFallOnPlane(Vec3 point, const Plane& plane) {
    return {point.x, -(DotXZ(plane.normal, point) + plane.offset) / plane.normal.y, point.z};
}

}  // namespace plinth::MathHelper
