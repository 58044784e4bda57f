/*
 * Implements checked indexing, hashing, angles and interpolation for Vec3. Both index operators go
 * through one lookup of member pointers, and an angle is the arc cosine of a cosine that counts
 * near-zero vectors as parallel.
 */
#include "base/vec3.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>

namespace plinth {
namespace {

float Vec3::*Axis(int index, const char* refusal) {
    constexpr std::array kAxes{&Vec3::x, &Vec3::y, &Vec3::z};
    if (index < 0 || index >= std::ssize(kAxes)) throw std::out_of_range(refusal);
    return kAxes[index];
}

}  // namespace

float Vec3::operator[](int index) const { return this->*Axis(index, "Vec3 get index must be within the range [0, 2]"); }
float& Vec3::operator[](int index) { return this->*Axis(index, "Vec3 set index must be within the range [0, 2]"); }

std::string Vec3::ToString() const { return fmt::format("({},{},{})", x, y, z); }

std::size_t Vec3::GetHashCode() const {
    const std::hash<float> hash;
    return (hash(x) * 31 + hash(y)) * 31 + hash(z);
}

float Vec3::CosValue(Vec3 a, Vec3 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    // The product of the lengths is tested, not each length: two vectors 0.003 long give 0.000009,
    // so the cosine is 1 and Angle returns 0.
    return lengths < kEpsilon ? 1 : Dot(a, b) / lengths;
}

// Rounding can carry the cosine of parallel vectors just past 1.
float Vec3::Angle(Vec3 a, Vec3 b) { return std::acos(std::clamp(CosValue(a, b), -1.0f, 1.0f)); }

Vec3 Vec3::Lerp(Vec3 from, Vec3 to, float t) {
    // A t out of range is refused, not clamped.
    if (t < 0 || t > 1) Fail("Vec3 Lerp t must be in the scope 0 to 1 !!!");
    return from + (to - from) * t;
}

void Vec3::Fail(const char* message) { throw std::domain_error(message); }

}  // namespace plinth
