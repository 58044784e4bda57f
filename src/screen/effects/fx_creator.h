#pragma once

#include <cstdint>
#include <vector>

#include "base/vec3.h"
#include "core/tables/column_values.h"
#include "engine/scene/node.h"

namespace plinth {

class Entity;

/// Asks the battle view to tint an entity for as long as a buff lasts.
struct NotifySpriteColor {
    int buffID = 0;
    int entityID = 0;
    /// 0xRRGGBBAA.
    std::uint32_t color = 0;
};

/// The objects of an effect. Those that have ended by themselves read as empty.
using FXList = std::vector<engine::Lease<engine::Node>>;

namespace FXCreator {

/// Shows and plays every row of an entry of the effect table on `target`; an entry without rows does nothing.
/// `position` is where emitters that do not follow stand, and `buffID` is passed on with a tint.
FXList CreateStandardFX(int entry, const Entity& target, Vec3 position, int buffID = 0);

/// How far above the entity's position an effect with that pivot appears.
float CalAltitudeDistance(const Entity& entity, FXPivot pivot);

}  // namespace FXCreator
}  // namespace plinth
