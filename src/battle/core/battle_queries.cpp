/*
 * Answers questions about the units on the field by filtering the registry's unit list. Most
 * queries combine a test of side, sort or distance and pass it to UnitsWhere, which returns a new
 * vector in registry order. Nothing is cached, so each call sees the units as they are at that
 * moment.
 */
#include "battle/core/battle_queries.h"

#include "battle/core/battle_filters.h"
#include "battle/core/battle_object.h"

namespace plinth::BattleHelper {
namespace {

template <class Predicate>
std::vector<Unit*> UnitsWhere(Predicate wanted) {
    // This is a view of the registry's own list, so the predicate must not create or remove units
    // while the loop runs.
    const auto units = BattleObject::Instance().Units();
    std::vector<Unit*> found;
    found.reserve(units.size());
    for (Unit* unit : units) {
        if (wanted(*unit)) found.push_back(unit);
    }
    return found;
}

bool CanBeTargetedBy(const Unit& host, const Unit& unit) {
    // Side plays no part here: allies pass as well, and callers who want enemies filter the list
    // through GetEnemyEntity.
    return unit.HasSort(host.TargetsMask()) && !unit.IsDead() &&
           !unit.HasMark(EntityMark::Invisible | EntityMark::Invincible);
}

}  // namespace

std::vector<Unit*> GetUnitInWorld(const Unit& host) {
    return UnitsWhere([&](const Unit& unit) { return CanBeTargetedBy(host, unit); });
}

std::vector<Unit*> GetUnitInAlert(const Unit& host) {
    // The unit's own radius is added to the alert radius: with an alert of 5, a unit of radius 1
    // counts up to a distance of 6.
    const BattleFilter::EntityIntersectCircle alert(host.Position(), host.Float(PropertyKey::UnitAlert).Value(),
                                                    kGroundAndAir);
    return UnitsWhere([&](const Unit& unit) { return alert.Match(unit) && CanBeTargetedBy(host, unit); });
}

std::vector<Unit*> GetEnemyEntity(const Unit& host, std::vector<Unit*> units) {
    // Works on the caller's list by value, so the original stays whole and the order is kept.
    std::erase_if(units, [&](const Unit* unit) { return unit->IsAlliedWith(host.Alliance()); });
    return units;
}

std::vector<Unit*> GetEnemiesInCircle(const Entity& host, Vec3 center, float radius, std::uint32_t sort) {
    // The host lends only its side; the circle may lie anywhere, and the host need not be a unit.
    const BattleFilter::EnemyUnit enemy(host);
    const BattleFilter::EntityIntersectCircle circle(center, radius, sort);
    return UnitsWhere([&](const Unit& unit) { return enemy.Match(unit) && circle.Match(unit); });
}

std::vector<Unit*> GetFriendlyTroopsAround(const Unit& host, float radius) {
    const BattleFilter::FriendUnit friendly(host);
    const BattleFilter::EntityIntersectCircle circle(host.Position(), radius, kGroundAndAir);
    return UnitsWhere([&](const Unit& unit) {
        return friendly.Match(unit) && !unit.HasSort(EntitySort::Building) && circle.Match(unit);
    });
}

Unit* GetNexus(kAlliance side) {
    const BattleFilter::TheNexus nexus(side);
    const auto units = BattleObject::Instance().Units();
    // The first match in order of creation is returned, dead or alive.
    const auto found = std::ranges::find_if(units, [&](const Unit* unit) { return nexus.Match(*unit); });
    return found == units.end() ? nullptr : *found;
}

}  // namespace plinth::BattleHelper
