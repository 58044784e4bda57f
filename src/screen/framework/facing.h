#pragma once

#include <numbers>

namespace plinth {

class Unit;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
inline constexpr int kSectorCount = 16;
inline constexpr float kDegreesPerSector = 360.0f / kSectorCount;

namespace MonoUtils {

/// Which of the drawn facings shows the unit, anticlockwise from +x. One drawn in eight directions gets the even ones.
int GetTowardSector(const Unit& unit);

}  // namespace MonoUtils
}  // namespace plinth
