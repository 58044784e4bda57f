#pragma once

#include "battle/abilities/impact_ability.h"

namespace plinth {

/// Shows the flames on everyone under a dragon's fire. The blast itself is the unit's damage radius.
class AbilDragonBombing final : public ImpactAbility {
public:
    using ImpactAbility::ImpactAbility;
};

}  // namespace plinth
