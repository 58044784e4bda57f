/*
 * Rewrites the host's raw damage at each tick from a base remembered at load and the number of its
 * owner's other units that are not buildings.
 */
#pragma once

#include <algorithm>

#include "battle/core/battle_object.h"
#include "battle/entities/unit.h"

namespace plinth {

/// Its unit hits harder for every other troop that its owner has on the field.
class AbilWolfPack final : public Ability {
public:
    explicit AbilWolfPack(const AbilityTableData& row) : Ability(row) {}

    // The base is read once. Reading it again in Tick would take in the bonus already written and
    // compound it.
    void OnLoad(Unit& host) override {
        _attackOriginal = static_cast<float>(host.Int(PropertyKey::UnitDamage).RawValue());
        _attackIncPer = _attackOriginal * _percentPerMember / 100;
    }

    void Tick(Unit& host) override {
        const auto members = std::ranges::count_if(BattleObject::Instance().Units(), [&](const Unit* unit) {
            return unit != &host && unit->Owner() == host.Owner() && !unit->HasSort(EntitySort::Building);
        });
        // With a base of 100, 10 percent per member and 3 others, this writes 3 * 10 + 100 = 130.
        host.Int(PropertyKey::UnitDamage)
            .SetRawValue(ToInt(static_cast<float>(members) * _attackIncPer + _attackOriginal));
    }

private:
    const float _percentPerMember = Param(0);
    float _attackOriginal = 0;
    float _attackIncPer = 0;
};

}  // namespace plinth
