/*
 * Counts marching ticks as stacks of an endless buff on the host and turns the count into speed.
 * State changes drive the rest: Idle clears the stacks, and Attack with a full count replaces the
 * ordinary strike with a ram. The ram damages the target alone, then throws the enemies around it
 * that can be knocked up.
 */
#pragma once

#include "battle/abilities/ability_effects.h"
#include "battle/abilities/listening_ability.h"
#include "battle/core/battle_queries.h"
#include "battle/core/conversions.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Its unit gathers speed as it marches, and at full tilt rams its target and scatters the enemies round it.
class AbilCharge final : public ListeningAbility {
public:
    explicit AbilCharge(const AbilityTableData& row)
        : ListeningAbility(row, {NotificationName::NotifyEntityEnterState}) {}

    void OnLoad(Unit& host) override {
        ListeningAbility::OnLoad(host);

        auto charge = MakeBuff(host, Buff::kForever);
        charge->SetMaxStacks(_maxStacks);
        charge->SetPeriodCount(Buff::kForever);  // one period a tick
        charge->OnAttach = [](Buff& buff, Entity&) { ScaleMovementSpeed(buff, 1); };
        charge->OnPeriod = [this](Buff& buff, Entity& runner) {
            // States other than Move add nothing but keep the stacks; it is Notify that clears
            // them, on Idle.
            if (runner.State() == EntityState::Move) buff.SetStacks(buff.Stacks() + 1);
            // Worked out afresh from the whole count, not from the previous factor.
            ScaleMovementSpeed(buff, 1 + _speedPerStack * static_cast<float>(buff.Stacks()));
        };
        charge->OnDetach = RemoveScaling;
        Buff::Install(host, std::move(charge));
    }

private:
    void Notify(const Notification& notification) override {
        if (!IsHost(notification.Data<Entity>())) return;
        Buff* charge = Host().HasBuff(Entry());
        if (!charge) return;

        if (Host().State() == EntityState::Idle) {
            charge->SetStacks(0);
        } else if (Host().State() == EntityState::Attack && charge->Stacks() == _maxStacks) {
            Ram(*Host().Target());
        }
    }

    /// Takes the place of the attack that has just begun, and costs no cooldown.
    void Ram(Unit& target) const {
        Unit& host = Host();
        host.TheWeapon()->Restore();
        // Idle is also the state in which Notify clears the stacks, so another ram needs a new
        // run-up.
        host.SetState(EntityState::Idle);

        DamageEffect hit(host, target, host.Int(PropertyKey::UnitDamage).Value());
        hit.Critical(_criticalRate);
        hit.Apply();

        for (Unit* enemy : BattleHelper::GetEnemiesInCircle(host, target.Position(), _radius, EntitySort::Ground)) {
            if (CanBeKnockedUp(*enemy)) KnockAway(*enemy);
        }
    }

    void KnockAway(Unit& enemy) const {
        enemy.SetState(EntityState::Floating);

        const Vec3 offset = enemy.Position() - Host().Position();
        // An enemy on the host's own spot has no direction to be pushed in, and Normalized would
        // throw; it goes straight up instead.
        const Vec3 away = offset.Valid() ? offset.Normalized() : Vec3::zero;
        ForceEffect(Host(), enemy, {away.x * _shove, _lift, away.z * _shove}, kForceMode::Acceleration).Apply();
    }

    const int _maxStacks = SecondsToTicks(Param(0));
    // The bonus at full stacks is Param(1) percent: with 100 and 40 stacks, each adds 100 / 4000 =
    // 0.025, which makes the factor 2 at the top.
    const float _speedPerStack = Param(1) / static_cast<float>(SaturatingMul(_maxStacks, 100));
    const float _criticalRate = Param(2) / 100;
    const float _radius = TilesToWorld(Param(3));
    const float _shove = Param(4);
    const float _lift = Param(5);
};

}  // namespace plinth
