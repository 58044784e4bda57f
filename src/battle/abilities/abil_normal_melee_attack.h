#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_attacks.h"

namespace plinth {

/// Deals the damage of each melee shot.
class AbilNormalMeleeAttack final : public ShotAbility {
public:
    AbilNormalMeleeAttack() : ShotAbility(AbilityEntry::AbilNormalMeleeAttack, NotificationName::NotifyMeleeAttack) {}

private:
    void OnShot(Unit& target) override { BattleHelper::NormalMeleeDamage(Host(), target); }
};

}  // namespace plinth
