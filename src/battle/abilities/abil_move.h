/*
 * Adds the movement speed property when the ability loads, passing the row's MovementSpeed through
 * BattleHelper to get the number it starts with.
 */
#pragma once

#include "battle/core/battle_lookups.h"
#include "battle/entities/unit.h"

namespace plinth {

/// Gives its unit a walking speed.
class AbilMove final : public Ability {
public:
    AbilMove() : Ability(AbilityEntry::AbilMove) {}

    void OnLoad(Unit& host) override {
        host.AddFloatProperty(PropertyKey::UnitMovementSpeed,
                              BattleHelper::GetMovementSpeedWithString(host.TableData().MovementSpeed));
    }
};

}  // namespace plinth
