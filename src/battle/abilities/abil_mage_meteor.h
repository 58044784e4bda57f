#pragma once

#include "battle/abilities/impact_ability.h"

namespace plinth {

/// Shows the burn on everyone under a meteor. The blast itself is the unit's damage radius.
class AbilMageMeteor final : public ImpactAbility {
public:
    using ImpactAbility::ImpactAbility;
};

}  // namespace plinth
