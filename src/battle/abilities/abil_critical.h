#pragma once

#include "battle/entities/unit.h"

namespace plinth {

/// Raises the chance that a hit of its unit, or of its unit's projectiles, is critical.
class AbilCritical final : public Ability {
public:
    explicit AbilCritical(const AbilityTableData& row) : Ability(row) {}

    void OnLoad(Unit& host) override {
        FloatProperty& chance = host.Float(PropertyKey::UnitCriticalChance);
        chance.SetRawValue(chance.RawValue() + _addedChance);
    }

private:
    const float _addedChance = Param(0) / 100;
};

}  // namespace plinth
