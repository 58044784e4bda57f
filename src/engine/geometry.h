#pragma once

#include "base/vec3.h"

namespace plinth::engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// The corner with the least coordinates, and the size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Channels from 0 to 1, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace plinth::engine
