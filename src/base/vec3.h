#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace plinth {

/// A position, direction or velocity. In battle space the ground is the XZ plane and y is up.
/// Misuse throws std::domain_error or std::out_of_range; ask Valid first wherever a zero vector can occur.
struct Vec3 {
    static constexpr float kEpsilon = 1e-5f;
    static const Vec3 zero;
    static const Vec3 one;

    float x = 0;
    float y = 0;
    float z = 0;

    float operator[](int index) const;
    float& operator[](int index);
    constexpr void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vec3 operator*(Vec3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
    friend constexpr Vec3 operator*(float k, Vec3 v) { return v * k; }
    /// Refuses every divisor below kEpsilon, negative ones included.
    friend Vec3 operator/(Vec3 v, float divisor) {
        if (divisor < kEpsilon) Fail("Vec3 can't divide by zero!!!");
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }

    /// Without its height.
    constexpr Vec3 Flat() const { return {x, 0, z}; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Whether the vector can serve as a direction.
    bool Valid() const {
        const float length = Magnitude();
        return length >= kEpsilon && length < std::numeric_limits<float>::max();
    }

    Vec3 Normalized() const {
        const float length = Magnitude();
        if (length < kEpsilon) Fail("Vec3 magnitude is almost zero!!!");
        return *this / length;
    }
    void Normalize() { *this = Normalized(); }

    std::string ToString() const;
    std::size_t GetHashCode() const;

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static constexpr float SqrDistanceXZ(Vec3 a, Vec3 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
    }
    static float DistanceXZ(Vec3 a, Vec3 b) { return std::sqrt(SqrDistanceXZ(a, b)); }
    static float CosValue(Vec3 a, Vec3 b);
    /// In radians.
    static float Angle(Vec3 a, Vec3 b);
    /// The longer and the shorter of two vectors, not component by component; `a` on a tie.
    static constexpr Vec3 Max(Vec3 a, Vec3 b) { return a.SqrMagnitude() < b.SqrMagnitude() ? b : a; }
    static constexpr Vec3 Min(Vec3 a, Vec3 b) { return a.SqrMagnitude() > b.SqrMagnitude() ? b : a; }
    static Vec3 Lerp(Vec3 from, Vec3 to, float t);

private:
    [[noreturn]] static void Fail(const char* message);
};

inline constexpr Vec3 Vec3::zero{0, 0, 0};
inline constexpr Vec3 Vec3::one{1, 1, 1};

}  // namespace plinth
