#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

// Integer arithmetic that is defined for every input, since numbers reach the rules from saves and other players.
namespace plinth {

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

/// Truncates toward zero. A value beyond the range gives its nearer end, and not-a-number gives 0.
template <std::signed_integral Int = int, std::floating_point Real>
constexpr Int ToInt(Real value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }
constexpr int SaturatingMul(int a, int b) { return SaturateToInt(std::int64_t{a} * b); }

constexpr int WrappingAdd(int a, int b) { return static_cast<int>(std::int64_t{a} + b); }
constexpr int WrappingSub(int a, int b) { return static_cast<int>(std::int64_t{a} - b); }

}  // namespace plinth
