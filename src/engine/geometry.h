#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/vec3.h"

namespace plinth::engine {

/// A point, a direction or a size in the plane, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    /// Axis 0 is x and axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float Length() const { return std::sqrt(x * x + y * y); }
};

/// The screen in the units of the interface, whatever the size of the window. Its origin is the centre.
inline constexpr Vec2 kScreenSize{1152, 2048};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr Vec2 FractionAt(Vec2 point) const { return (point - min) / Size(); }
    /// The point of the rectangle that is nearest to `p`.
    constexpr Vec2 Nearest(Vec2 p) const {
        return {std::min(std::max(p.x, min.x), max.x), std::min(std::max(p.y, min.y), max.y)};
    }
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
};

/// A distance inward from each side of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
};

/// Where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    /// The smallest upright rectangle round the image of `rect`.
    constexpr Rect operator()(const Rect& rect) const {
        const Vec2 corner = (*this)(rect.min);
        return Rect{corner, corner}
            .Including((*this)(rect.max))
            .Including((*this)(Vec2{rect.min.x, rect.max.y}))
            .Including((*this)(Vec2{rect.max.x, rect.min.y}));
    }
    /// `inner` first, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer(inner.origin)};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    /// A space that is scaled to nothing has no inverse; everything then maps to its origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

/// Channels from 0 to 1, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBBAA.
    static constexpr Color Unpack(std::uint32_t value) {
        const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
    static constexpr Color Grey(float level) { return {level, level, level, 1}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace plinth::engine
