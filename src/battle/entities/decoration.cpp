/*
 * Builds a decoration's body from its table row, as a static cylinder that takes an interest in
 * ground units only.
 */
#include "battle/entities/decoration.h"

#include "battle/core/conversions.h"

namespace plinth {

void Decoration::Init() {
    InitStandingBody(_tableData.Mass, TilesToWorld(_tableData.Radius), TilesToWorld(_tableData.Height));
    Rigidbody().Static = true;
    Rigidbody().Group = CollisionGroup::Decoration;
    Rigidbody().InterestedGroup = CollisionGroup::GroundUnit;
}

}  // namespace plinth
