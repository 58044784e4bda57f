/*
 * Sends one projectile per shot and reuses it for the whole chain of hits. An impact damages the
 * current target, then either finishes the projectile or points it at another enemy with less
 * damage and one bounce fewer. The remaining bounces and damage live in the projectile's
 * properties, the struck IDs in its callback.
 */
#pragma once

#include <vector>

#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_attacks.h"
#include "battle/core/battle_comparers.h"
#include "battle/core/battle_queries.h"
#include "battle/core/conversions.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Replaces its unit's shots with ones that bounce on from enemy to enemy, weaker each time.
class AbilRicochet final : public ShotAbility {
public:
    explicit AbilRicochet(const AbilityTableData& row) : ShotAbility(row, NotificationName::NotifyRangeAttack) {}

    void OnLoad(Unit& host) override {
        ShotAbility::OnLoad(host);
        // Otherwise the normal ranged ability would answer the same shots with a projectile of its
        // own.
        host.UnloadAbility(AbilityEntry::AbilNormalRangeAttack);
    }

private:
    void OnShot(Unit& target) override {
        Projectile& glaive = BattleHelper::CreateProjectile(Host(), target);
        glaive.AddIntProperty(PropertyKey::ProjectileBounceRemain, _bounces);
        // The list lives inside the callback, which is mutable so that it grows from one impact to
        // the next.
        glaive.OnImpact = [this, &glaive, hitIDs = std::vector<int>()](Entity*) mutable { Strike(glaive, hitIDs); };
        glaive.Launch();
    }

    void Strike(Projectile& glaive, std::vector<int>& hitIDs) const {
        IntProperty& damage = glaive.Int(PropertyKey::ProjectileDamage);
        DamageEffect(glaive, *glaive.Target(), damage.Value()).Apply();
        hitIDs.push_back(glaive.Target()->ID());

        IntProperty& bouncesLeft = glaive.Int(PropertyKey::ProjectileBounceRemain);
        Unit* next = bouncesLeft.RawValue() > 0 ? NextTarget(glaive, hitIDs) : nullptr;
        // Not finishing is what keeps the glaive going after a retarget.
        if (!next) return glaive.Finish();

        glaive.SetTarget(*next);
        // Lowered after the hit, so the first target takes full damage: 100 with a factor of 0.5
        // and 2 bounces deals 100, 50 and 25.
        damage.SetRawValue(ToInt(static_cast<float>(damage.Value()) * _damageFactor));
        bouncesLeft.SetRawValue(bouncesLeft.RawValue() - 1);
    }

    /// It may be dead or invisible.
    Unit* NextTarget(const Projectile& glaive, const std::vector<int>& hitIDs) const {
        auto enemies =
            BattleHelper::GetEnemiesInCircle(glaive, glaive.Target()->Position(), _radius, EntitySort::Ground);
        // Just the enemy struck last is removed. Those hit earlier stay in the list, and their IDs
        // go to the comparer that ranks the candidates.
        std::erase(enemies, glaive.Target());
        return BattleComparer::First(enemies, BattleComparer::RicochetTarget{glaive, hitIDs});
    }

    const int _bounces = IntParam(0);
    const float _radius = TilesToWorld(Param(1));
    // A plain fraction, not a percentage.
    const float _damageFactor = Param(2);
};

}  // namespace plinth
