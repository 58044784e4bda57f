/*
 * Rolls a chance at each melee shot of the host and, on success, lifts the ground enemies round
 * the struck unit's position.
 */
#pragma once

#include "battle/abilities/ability_effects.h"
#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_dice.h"
#include "battle/core/battle_queries.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Gives each of its unit's strikes a chance to throw the enemies under it into the air.
class AbilThunderClap final : public ShotAbility {
public:
    explicit AbilThunderClap(const AbilityTableData& row) : ShotAbility(row, NotificationName::NotifyMeleeAttack) {}

private:
    void OnShot(Unit& target) override {
        if (BattleDice::Roll(_chancePercent)) Clap(target.Position());
        AnnounceCast();
    }

    // The radius is the host's own damage radius at the moment of the strike. Flying enemies are
    // left out by the Ground mask, and those that cannot be knocked up keep their state.
    void Clap(Vec3 center) const {
        const float radius = Host().Float(PropertyKey::UnitDamageRadius).Value();
        for (Unit* enemy : BattleHelper::GetEnemiesInCircle(Host(), center, radius, EntitySort::Ground)) {
            if (!CanBeKnockedUp(*enemy)) continue;
            enemy->SetState(EntityState::Floating);
            // Only the y component is set, so the push has no sideways part.
            ForceEffect(Host(), *enemy, {0, _lift, 0}, kForceMode::Acceleration).Apply();
        }
    }

    const float _chancePercent = Param(0);
    const float _lift = Param(1);
};

}  // namespace plinth
