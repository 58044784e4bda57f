#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/abilities/ability.h"
#include "battle/entities/entity.h"
#include "battle/entities/weapon.h"
#include "core/tables/battle_rows.h"

namespace plinth {

/// An entity that has health: a troop or a nexus.
class Unit : public Entity {
public:
    static constexpr kEntityClass kClass = kEntityClass::Unit;

    const UnitTableData& TableData() const { return _tableData; }

    /// Raw values. Health is held neither above 0 nor below the maximum.
    int Health() const { return Int(PropertyKey::UnitHealth).RawValue(); }
    void SetHealth(int health) { Int(PropertyKey::UnitHealth).SetRawValue(health); }
    int HealthMax() const { return Int(PropertyKey::UnitHealthMax).RawValue(); }
    bool IsDead() const { return State() == EntityState::Death; }

    /// Null for a nexus, and for a troop that has been destroyed.
    const Weapon* TheWeapon() const { return _weapon ? &*_weapon : nullptr; }
    Weapon* TheWeapon() { return _weapon ? &*_weapon : nullptr; }
    void SetWeapon(Weapon weapon) { _weapon = std::move(weapon); }

    Unit* Target() const { return _target; }
    void SetTarget(Unit* target) { _target = target; }

    void LoadAbility(std::unique_ptr<Ability> ability);
    /// Unloads the last ability of that entry, if there is one.
    void UnloadAbility(int abilityEntry);

    void Init() override;
    void Destroy() override;
    void Tick() override;
    Vec3 ProjectileLaunchPoint() const override;
    Vec3 ProjectileImpactPoint() const override;

protected:
    explicit Unit(const UnitTableData& tableData) : Entity(kClass), _tableData(tableData) {}

    /// A hit kills nothing by itself: a unit dies in its own tick.
    void DieIfOutOfHealth() {
        if (!IsDead() && Health() <= 0) SetState(EntityState::Death);
    }

private:
    void InitProperties();
    void InitCollisionGroup();

    const UnitTableData& _tableData;
    Unit* _target = nullptr;
    std::optional<Weapon> _weapon;
    std::vector<Ability*> _abilityList;
    /// Unloaded ones too, whose buffs and projectiles may still call back into them.
    std::vector<std::unique_ptr<Ability>> _ownedAbilities;
};

}  // namespace plinth
