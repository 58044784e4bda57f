#pragma once

#include "battle/abilities/ability.h"

namespace plinth {

/// Does nothing in battle: it gives a name, in the menus, to the brawn that its unit's row already has.
class AbilCrude final : public Ability {
public:
    explicit AbilCrude(const AbilityTableData& row) : Ability(row) {}
};

}  // namespace plinth
