#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_queries.h"
#include "battle/core/conversions.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Its unit spends itself at its first strike, in a blast that hurts and stuns every enemy round it.
class AbilSnowCrash final : public ShotAbility {
public:
    explicit AbilSnowCrash(const AbilityTableData& row) : ShotAbility(row, NotificationName::NotifyMeleeAttack) {}

    void OnLoad(Unit& host) override {
        ShotAbility::OnLoad(host);
        host.UnloadAbility(AbilityEntry::AbilNormalMeleeAttack);
    }

private:
    void OnShot(Unit&) override {
        Unit& host = Host();
        const int damage = host.Int(PropertyKey::UnitDamage).Value();
        for (Unit* enemy :
             BattleHelper::GetEnemiesInCircle(host, host.Position(), _radius, BattleHelper::kGroundAndAir)) {
            DamageEffect(host, *enemy, damage).Apply();
            if (!enemy->IsDead()) Stun(*enemy);
        }
        host.SetState(EntityState::Death);
        AnnounceCast();
    }

    void Stun(Unit& enemy) const {
        auto stun = MakeBuff(Host(), _stunDuration);
        stun->Ruler = EntityMark::Blind | EntityMark::Trapped | EntityMark::Disarm | EntityMark::Silence;
        Buff::Install(enemy, std::move(stun));

        // Only a floating unit falls, and it lands in Idle by itself.
        if (enemy.State() != EntityState::Floating) enemy.SetState(EntityState::Idle);
    }

    const float _radius = TilesToWorld(Param(0));
    const int _stunDuration = SecondsToTicks(Param(1));
};

}  // namespace plinth
