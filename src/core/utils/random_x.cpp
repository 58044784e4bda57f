/*
 * Produces a repeatable sequence in which each result is also the next seed.
 */
#include "core/utils/random_x.h"

#include <cstdint>

#include "base/arithmetic.h"
#include "base/clock.h"

namespace plinth {
namespace {

// 64 bits wide, so that the product in Next cannot overflow.
constexpr std::int64_t kMultiplier = 16807;
constexpr std::int64_t kIncrement = 23;
constexpr std::int64_t kModulus = 2147483647;

int SeedFromTimeOfDay() {
    const Clock::DateTime now = Clock::ToDateTime(Clock::Now());
    return (now.millisecond + 1) * (now.second + 1) * (now.minute + 1) * (now.hour + 1);
}

}  // namespace

RandomX::RandomX() : _seed(SeedFromTimeOfDay()) {}

int RandomX::Next() { return _seed = static_cast<int>((_seed * kMultiplier + kIncrement) % kModulus); }

int RandomX::Range(int min, int max) {
    // Avoids a remainder by zero. Otherwise, from seed 1, Next gives 16830 and Range(0, 100) gives
    // 30.
    if (min == max) return max;
    return WrappingAdd(min, Next() % WrappingSub(max, min));
}

}  // namespace plinth
