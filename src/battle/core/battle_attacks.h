#pragma once

#include "battle/entities/unit.h"
#include "battle/projectiles/projectile.h"

// From a weapon's shot to the damage that it deals.
namespace plinth::BattleHelper {

/// Announces a shot; the host's abilities act on it.
void UnitDoHit(Unit& host, Unit& target);

/// Aimed, and loaded with the source's damage as it is now. The caller sets OnImpact and launches it.
Projectile& CreateProjectile(Unit& source, Unit& target);

/// Hits the target or, given a damage radius, every enemy round it.
void NormalMeleeDamage(Unit& source, Unit& target);
/// Hits the target wherever it is or, given a damage radius, every enemy round the projectile.
void NormalRangeDamage(Projectile& projectile, Unit& target);

}  // namespace plinth::BattleHelper
