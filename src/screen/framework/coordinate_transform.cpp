#include "screen/framework/coordinate_transform.h"

#include <cmath>

#include "screen/framework/facing.h"

namespace plinth::CoordinateTransform {

float ScreenAngle(Vec3 direction) {
    const Vec3 shown = VirtualWorldToEngineWorld(direction);
    return std::atan2(shown.y, shown.x) / kRadiansPerDegree;
}

}  // namespace plinth::CoordinateTransform
