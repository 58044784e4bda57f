/*
 * Holds the rules that abilities share for slowing or hastening a unit and for telling which units
 * can act or be thrown. A buff's PropertyFactorDict ties the scaling functions together: it keeps
 * the key of each factor the buff has added, so that the factor can be changed or taken away
 * later.
 */
#include "battle/abilities/ability_effects.h"

#include <optional>

namespace plinth {
namespace {

using enum PropertyKey;

// Null both for an entity that is no unit and for a unit without a weapon.
Weapon* WeaponOf(Entity& entity) {
    Unit* unit = entity.As<Unit>();
    return unit ? unit->TheWeapon() : nullptr;
}

std::optional<int> FactorKey(const Buff& buff, PropertyKey property) {
    const auto found = buff.PropertyFactorDict.find(property);
    return found == buff.PropertyFactorDict.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

// The first call adds a factor and stores its key, and later calls change that same factor.
// Setting 0.8 and then 0.6 therefore leaves 0.6, not 0.48.
void ScaleMovementSpeed(Buff& buff, float factor) {
    if (!buff.Host()->HasProperty(UnitMovementSpeed)) return;

    FloatProperty& speed = buff.Host()->Float(UnitMovementSpeed);
    if (const auto key = FactorKey(buff, UnitMovementSpeed)) return speed.ModifyFactor(*key, factor);
    buff.PropertyFactorDict[UnitMovementSpeed] = speed.AddFactor(kPropertyFactorType::Mul, factor);
}

void ScaleWeaponRate(Buff& buff, float factor) {
    Weapon* weapon = WeaponOf(*buff.Host());
    if (!weapon) return;

    if (const auto key = FactorKey(buff, UnitWeaponRate)) return weapon->ModifyRateFactor(*key, factor);
    buff.PropertyFactorDict[UnitWeaponRate] = weapon->AddRateFactor(kPropertyFactorType::Mul, factor);
}

// A speed key exists only if the host had the property when it was scaled, so no HasProperty check
// is needed here. The weapon is looked up afresh and may be null.
void RemoveScaling(Buff& buff, Entity& host) {
    if (const auto key = FactorKey(buff, UnitMovementSpeed)) host.Float(UnitMovementSpeed).RemoveFactor(*key);

    Weapon* weapon = WeaponOf(host);
    if (const auto key = FactorKey(buff, UnitWeaponRate); key && weapon) weapon->RemoveRateFactor(*key);
}

bool IsActing(const Unit& unit) {
    using enum EntityState;
    const EntityState state = unit.State();
    return state != None && state != Birth && state != Ready && state != Death && state != Leave;
}

// Buildings are not tested by sort: what keeps a unit down here is a static body.
bool CanBeKnockedUp(const Unit& unit) { return !unit.Rigidbody().Static && !unit.TableData().Giant && !unit.IsDead(); }

}  // namespace plinth
