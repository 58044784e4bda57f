/*
 * Rounds a unit's heading on the x-z plane to the nearest drawn facing.
 */
#include "screen/framework/facing.h"

#include <cmath>

#include "battle/entities/unit.h"

namespace plinth::MonoUtils {

int GetTowardSector(const Unit& unit) {
    // Adding 360 keeps the angle positive, so that the cast below, which cuts towards zero, rounds
    // to the nearest sector.
    const float degrees = std::atan2(unit.Towards().z, unit.Towards().x) / kRadiansPerDegree + 360;
    const int stride = unit.TableData().Dir8 ? 2 : 1;
    const float span = kDegreesPerSector * static_cast<float>(stride);
    // With Dir8, a heading of -90 has become 270: (270 + 22.5) / 45 is 6.5, cut to 6, and doubled
    // to sector 12.
    return stride * static_cast<int>((degrees + span / 2) / span) % kSectorCount;
}

}  // namespace plinth::MonoUtils
