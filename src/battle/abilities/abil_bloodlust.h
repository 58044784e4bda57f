/*
 * Runs a cooldown from the host's tick and, once it is over, buffs one friend who lacks the buff.
 * The cooldown restarts only after a cast, so while nobody qualifies the search is repeated each
 * tick.
 */
#pragma once

#include "battle/abilities/ability_effects.h"
#include "battle/core/battle_comparers.h"
#include "battle/core/battle_queries.h"
#include "battle/core/conversions.h"

namespace plinth {

/// Every so often quickens the steps and strikes of the healthiest friend in its unit's range, or of the unit itself.
class AbilBloodlust final : public Ability {
public:
    explicit AbilBloodlust(const AbilityTableData& row) : Ability(row) {}

    void Tick(Unit& host) override {
        if (_cooldown > 0) {
            // An interval of 3 is counted down over the next three ticks, and the fourth may cast.
            --_cooldown;
        } else if (Unit* chosen = IsActing(host) ? ChooseFriend(host) : nullptr) {
            Enrage(host, *chosen);
            _cooldown = _interval;
        }
    }

private:
    Unit* ChooseFriend(const Unit& host) const {
        auto friends = BattleHelper::GetFriendlyTroopsAround(host, host.Float(PropertyKey::UnitRange).Value());
        // Leaves out friends who already carry this buff, so a cast is not spent on them.
        std::erase_if(friends, [this](const Unit* unit) { return unit->HasBuff(Entry()) != nullptr; });
        return BattleComparer::First(friends, BattleComparer::UnitHealthGreater{});
    }

    void Enrage(const Unit& host, Unit& chosen) const {
        auto bloodlust = MakeBuff(host, _duration);
        // Captures this ability for its factors, so the ability must be alive whenever OnAttach
        // runs.
        bloodlust->OnAttach = [this](Buff& buff, Entity&) {
            ScaleMovementSpeed(buff, _speedFactor);
            ScaleWeaponRate(buff, _rateFactor);
        };
        bloodlust->OnDetach = RemoveScaling;
        Buff::Install(chosen, std::move(bloodlust));
    }

    const int _interval = SecondsToTicks(IntParam(0));
    const int _duration = SecondsToTicks(Param(1));
    // A parameter of 30 gives a factor of 1.3.
    const float _speedFactor = 1 + Param(2) / 100;
    const float _rateFactor = 1 + Param(3) / 100;
    int _cooldown = 0;
};

}  // namespace plinth
