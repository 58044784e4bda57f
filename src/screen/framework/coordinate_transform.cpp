/*
 * Maps screen points to the engine's world, or returns them unchanged without a main camera, and
 * turns battle directions into screen angles.
 */
#include "screen/framework/coordinate_transform.h"

#include <cmath>

#include "engine/render/camera.h"
#include "screen/framework/facing.h"

namespace plinth::CoordinateTransform {

engine::Vec2 ScreenToEngineWorld(engine::Vec2 screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

// The oblique view bends angles: (1, 0, 1) is shown as (1, 0.8), which gives about 38.7 degrees
// and not 45.
float ScreenAngle(Vec3 direction) {
    const Vec3 shown = VirtualWorldToEngineWorld(direction);
    return std::atan2(shown.y, shown.x) / kRadiansPerDegree;
}

}  // namespace plinth::CoordinateTransform
