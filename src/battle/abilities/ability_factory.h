#pragma once

#include <memory>

#include "battle/abilities/ability.h"

namespace plinth {

/// The ability that the row's script names; null for a script that has no class.
/// Throws RowError when a parameter that the ability needs is no number.
std::unique_ptr<Ability> MakeAbility(const AbilityTableData& row);

}  // namespace plinth
