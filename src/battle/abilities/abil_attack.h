/*
 * Sets up a unit's attack from its table row when loaded: it splits the damage, installs the
 * weapon, then loads the melee or ranged ability that answers the shots.
 */
#pragma once

#include <memory>

#include "battle/abilities/abil_normal_melee_attack.h"
#include "battle/abilities/abil_normal_range_attack.h"
#include "battle/core/row_error.h"

namespace plinth {

/// Gives its unit a weapon, and the ability that turns the weapon's shots into damage.
class AbilAttack final : public Ability {
public:
    AbilAttack() : Ability(AbilityEntry::AbilAttack) {}

    void OnLoad(Unit& host) override {
        const UnitTableData& row = host.TableData();
        // Must come before the division below, which would otherwise divide by zero.
        if (row.AttackShotpoints.empty()) throw RowError(row, "has no shot points");

        IntProperty& damage = host.Int(PropertyKey::UnitDamage);
        // Integer division drops the remainder: 100 damage over 3 shot points leaves 33 for each.
        damage.SetRawValue(damage.RawValue() / static_cast<int>(row.AttackShotpoints.size()));
        host.SetWeapon({row.AttackInterval, row.AttackDuration, row.AttackShotpoints});

        if (row.Melee) return host.LoadAbility(std::make_unique<AbilNormalMeleeAttack>());
        // Melee units have returned by now, so their track is not checked.
        if (row.ProjectileTrack < ProjectileTrack::Persistent || row.ProjectileTrack > ProjectileTrack::Satellite) {
            throw RowError(row, fmt::format("has the unknown track {}", static_cast<int>(row.ProjectileTrack)));
        }
        host.LoadAbility(std::make_unique<AbilNormalRangeAttack>());
    }
};

}  // namespace plinth
