#pragma once

#include "battle/abilities/ability.h"

namespace plinth {

/// Does nothing in battle: it gives a name, in the menus, to the reach that its unit's row already has.
class AbilLongbow final : public Ability {
public:
    explicit AbilLongbow(const AbilityTableData& row) : Ability(row) {}
};

}  // namespace plinth
