#pragma once

#include "battle/entities/unit.h"

// What several abilities do alike.
namespace plinth {

/// Sets the factor by which an installed buff multiplies its host's speed. Nothing, for a host that cannot move.
void ScaleMovementSpeed(Buff& buff, float factor);
/// The same for the rate of its weapon, if it has one.
void ScaleWeaponRate(Buff& buff, float factor);
/// The OnDetach of a buff that has set either.
void RemoveScaling(Buff& buff, Entity& host);

/// Past its birth and the wait for the fight, and neither dead nor leaving.
bool IsActing(const Unit& unit);

/// Giants, buildings and the dead stay down.
bool CanBeKnockedUp(const Unit& unit);

}  // namespace plinth
