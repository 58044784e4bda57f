#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_attacks.h"

namespace plinth {

/// Sends a projectile with each ranged shot, and deals the damage when that arrives.
class AbilNormalRangeAttack final : public ShotAbility {
public:
    AbilNormalRangeAttack() : ShotAbility(AbilityEntry::AbilNormalRangeAttack, NotificationName::NotifyRangeAttack) {}

private:
    void OnShot(Unit& target) override {
        Projectile& projectile = BattleHelper::CreateProjectile(Host(), target);
        projectile.OnImpact = [&](Entity*) {
            BattleHelper::NormalRangeDamage(projectile, target);
            projectile.Finish();
        };
        projectile.Launch();
    }
};

}  // namespace plinth
