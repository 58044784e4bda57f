#pragma once

#include "base/vec3.h"
#include "engine/scene/node.h"

/// The oblique view of the battle, whose x runs across the road, y up from the ground and z along the road.
namespace plinth::CoordinateTransform {

/// Screen height for a unit of depth, and for a unit of altitude.
inline constexpr float Z_MAPPING = 0.8f;
inline constexpr float Y_MAPPING = 0.6f;

/// With `ignoreY`, the spot on the ground below the point. The depth is kept, so that farther things are drawn first.
constexpr Vec3 VirtualWorldToEngineWorld(Vec3 point, bool ignoreY = false) {
    return {point.x, Z_MAPPING * point.z + (ignoreY ? 0 : Y_MAPPING * point.y), point.z};
}

/// The point on the ground that is shown there.
constexpr Vec3 EngineWorldToVirtualWorld(engine::Vec2 point) { return {point.x, 0, point.y / Z_MAPPING}; }

/// The point of the world that the main camera shows there.
engine::Vec2 ScreenToEngineWorld(engine::Vec2 screenPoint);

/// Shows the node at a point of the battle.
inline void Place(engine::Node& node, Vec3 point, bool ignoreY = false) {
    const Vec3 shown = VirtualWorldToEngineWorld(point, ignoreY);
    node.SetWorldPosition({shown.x, shown.y});
    node.depth = shown.z;
}

/// How a direction of the battle runs on the screen, in degrees anticlockwise from the right.
float ScreenAngle(Vec3 direction);

}  // namespace plinth::CoordinateTransform
