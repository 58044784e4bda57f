/*
 * Moves health from the host to a friend whose share of health is below a threshold. The tick
 * waits out a cooldown, picks the friend with the lowest percentage and hands over a gift, whose
 * size then sets the next cooldown. Without a gift there is no cooldown, so the next tick tries
 * again.
 */
#pragma once

#include <algorithm>

#include "battle/abilities/ability_effects.h"
#include "battle/core/battle_comparers.h"
#include "battle/core/battle_queries.h"
#include "battle/core/conversions.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Its unit gives of its own health, all but the last point, to the worst wounded friend nearby.
class AbilNourish final : public Ability {
public:
    explicit AbilNourish(const AbilityTableData& row) : Ability(row) {}

    void Tick(Unit& host) override {
        if (_cooldown > 0) {
            --_cooldown;
        } else if (Unit* wounded = IsActing(host) ? ChooseFriend(host) : nullptr) {
            Give(host, *wounded);
        }
    }

private:
    Unit* ChooseFriend(const Unit& host) const {
        auto friends = BattleHelper::GetFriendlyTroopsAround(host, _radius);
        // The host is taken out, or it could choose itself.
        std::erase_if(friends, [&](const Unit* unit) { return unit == &host || !NeedsHelp(*unit); });
        return BattleComparer::First(friends, BattleComparer::UnitHealthPercentLess{});
    }

    bool NeedsHelp(const Unit& unit) const {
        return unit.Health() > 0 &&
               static_cast<float>(unit.Health()) < static_cast<float>(unit.HealthMax()) * _giveThreshold;
    }

    void Give(Unit& host, Unit& wounded) {
        const int fullGift = ToInt(static_cast<float>(host.HealthMax()) * _loseThreshold);
        // The gift is capped by what the friend lacks, by the full gift, and by what leaves the
        // host 1 health.
        const int gift =
            std::min({SaturatingSub(wounded.HealthMax(), wounded.Health()), fullGift, SaturatingSub(host.Health(), 1)});
        // Also keeps a full gift of 0 from reaching the division below.
        if (gift <= 0) return;

        host.SetHealth(host.Health() - gift);
        // A negative amount of damage stands for healing.
        DamageEffect heal(host, wounded, -gift);
        heal.SetType(DamageEffectType::Healing);
        heal.Apply();

        // A gift of 50 out of a full 200, with an interval of 100 ticks, rests 100 * 50 / 200 =
        // 25. The 64-bit product cannot overflow, and as the gift is at most a full one, the
        // result fits an int.
        _cooldown = static_cast<int>(std::int64_t{gift} * _interval / fullGift);
        AnnounceHit(wounded);
    }

    const float _radius = TilesToWorld(static_cast<float>(IntParam(0)));
    const float _giveThreshold = Param(1) / 100;
    const float _loseThreshold = Param(2) / 100;
    /// The rest after a full gift; a smaller one earns a shorter rest.
    const int _interval = SecondsToTicks(IntParam(3));
    int _cooldown = 0;
};

}  // namespace plinth
