/*
 * Answers the host's ranged shots with a projectile that chills its target on impact, then deals
 * the normal ranged damage. The chill is a timed buff looked up by this ability's entry, so a
 * repeated hit renews it rather than adding a second.
 */
#pragma once

#include "battle/abilities/ability_effects.h"
#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_attacks.h"
#include "battle/core/conversions.h"

namespace plinth {

/// Replaces its unit's shots with ones that slow the target's steps and strikes.
class AbilIceArrow final : public ShotAbility {
public:
    explicit AbilIceArrow(const AbilityTableData& row) : ShotAbility(row, NotificationName::NotifyRangeAttack) {}

    void OnLoad(Unit& host) override {
        ShotAbility::OnLoad(host);
        // Otherwise both abilities would answer a shot, with a projectile each. The normal one
        // must already be loaded by now.
        host.UnloadAbility(AbilityEntry::AbilNormalRangeAttack);
    }

private:
    void OnShot(Unit& target) override {
        Projectile& arrow = BattleHelper::CreateProjectile(Host(), target);
        // Set before Launch, so that the callback is in place for the impact.
        arrow.OnImpact = [this, &arrow](Entity*) {
            Chill(*arrow.Target());
            BattleHelper::NormalRangeDamage(arrow, *arrow.Target());
            arrow.Finish();
        };
        arrow.Launch();
    }

    void Chill(Unit& target) const {
        // Restarts the running time and leaves the factors as they are.
        if (Buff* chill = target.HasBuff(Entry())) return chill->SetElapse(0);

        auto chill = MakeBuff(Host(), _duration);
        chill->OnAttach = [this](Buff& buff, Entity&) {
            ScaleMovementSpeed(buff, _speedFactor);
            ScaleWeaponRate(buff, _rateFactor);
        };
        chill->OnDetach = RemoveScaling;
        Buff::Install(target, std::move(chill));
    }

    const int _duration = SecondsToTicks(Param(0));
    // A parameter of 30 gives 0.7.
    const float _speedFactor = 1 - Param(1) / 100;
    const float _rateFactor = 1 - Param(2) / 100;
};

}  // namespace plinth
