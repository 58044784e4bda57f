/*
 * Builds entities from table rows, keeps them in order of creation, and ticks, strikes and frees
 * them. Creation picks a class by script or track and passes through Register, which lists the
 * entity and takes ownership. The entity and unit lists hold plain pointers, while a third list
 * owns the objects. Update strikes the destroyed from the first two only, so pointers held
 * elsewhere stay valid until Reset.
 */
#include "battle/core/battle_object.h"

#include <algorithm>
#include <iterator>

#include "battle/abilities/ability_factory.h"
#include "battle/core/row_error.h"
#include "battle/entities/decoration.h"
#include "battle/entities/the_nexus.h"
#include "battle/entities/the_rogue.h"
#include "battle/entities/the_werewolf.h"
#include "battle/projectiles/the_missile.h"
#include "battle/projectiles/the_parabola.h"
#include "battle/projectiles/the_persistent.h"
#include "battle/projectiles/the_ray.h"
#include "battle/projectiles/the_satellite.h"
#include "core/notifications/notification_center.h"
#include "core/tables/table_data_manager.h"

namespace plinth {
namespace {

template <class Row>
RowError UnknownScript(const Row& row) {
    return {row, fmt::format("has the unknown script {}", static_cast<int>(row.Script))};
}

std::shared_ptr<Unit> MakeUnit(const UnitTableData& row) {
    switch (row.Script) {
        case UnitScript::TheNexus: return std::make_shared<TheNexus>(row);
        case UnitScript::TheTroop: return std::make_shared<TheTroop>(row);
        case UnitScript::TheWerewolf: return std::make_shared<TheWerewolf>(row);
        case UnitScript::TheRogue: return std::make_shared<TheRogue>(row);
    }
    // Script comes from table data, so it can hold a number that no case covers.
    throw UnknownScript(row);
}

std::shared_ptr<Projectile> MakeProjectile(const ProjectileTableData& row, ProjectileTrack track) {
    switch (track) {
        case ProjectileTrack::Persistent: return std::make_shared<ThePersistent>(row);
        case ProjectileTrack::Missile: return std::make_shared<TheMissile>(row);
        case ProjectileTrack::Parabola: return std::make_shared<TheParabola>(row);
        case ProjectileTrack::Ray: return std::make_shared<TheRay>(row);
        case ProjectileTrack::Satellite: return std::make_shared<TheSatellite>(row);
    }
    // The track is the caller's choice and not part of the row, so the message gives both.
    throw RowError(row, fmt::format("is shot on the unknown track {}", static_cast<int>(track)));
}

bool IsDestroyed(const Entity* entity) { return !entity->Alive(); }

}  // namespace

BattleObject& BattleObject::Instance() {
    static BattleObject registry;
    return registry;
}

std::vector<Entity*> BattleObject::GetEntityMatched(const IFilter<Entity>& condition) const {
    std::vector<Entity*> matches;
    std::ranges::copy_if(_entityList, std::back_inserter(matches),
                         [&](const Entity* entity) { return condition.Match(*entity); });
    return matches;
}

Unit& BattleObject::CreateUnit(int entry, kAlliance alliance, kOracleID owner) {
    // An unknown entry or script throws here, before anything is listed, so a failed creation
    // leaves the registry as it was.
    const auto unit = MakeUnit(GetRow<UnitTableData>(entry));
    Register(unit, alliance, owner);
    _unitList.push_back(unit.get());
    return *unit;
}

Projectile& BattleObject::CreateProjectile(int entry, ProjectileTrack track, kAlliance alliance, kOracleID owner) {
    const auto projectile = MakeProjectile(GetRow<ProjectileTableData>(entry), track);
    Register(projectile, alliance, owner);
    return *projectile;
}

Decoration& BattleObject::CreateDecoration(int entry) {
    const auto& row = GetRow<DecorationTableData>(entry);
    if (row.Script != DecorationScript::TheTree) throw UnknownScript(row);

    const auto tree = std::make_shared<TheTree>(row);
    Register(tree, kAlliance::Clear, kOracleID::Oracle0);
    return *tree;
}

std::unique_ptr<Ability> BattleObject::CreateAbility(int entry) { return MakeAbility(GetRow<AbilityTableData>(entry)); }

void BattleObject::Register(std::shared_ptr<Entity> entity, kAlliance alliance, kOracleID owner) {
    // Side and owner are set before Init, so that Init can rely on them. The entity is listed only
    // afterwards: whatever its Init creates would stand ahead of it in the order of ticks.
    entity->SetAlliance(alliance);
    entity->SetOwner(owner);
    entity->Init();
    // The plain pointer has to be taken before the move below empties the shared one.
    _entityList.push_back(entity.get());
    _ownedEntities.push_back(std::move(entity));
}

void BattleObject::Update() {
    // The destroyed are gathered first because the loop below erases from the very list that is
    // searched here.
    std::vector<Entity*> destroyed;
    std::ranges::copy_if(_entityList, std::back_inserter(destroyed), IsDestroyed);
    for (Entity* entity : destroyed) {
        std::erase(_entityList, entity);
        // Does nothing for an entity that is not a unit.
        std::erase(_unitList, entity);
        // By now the lists no longer show the entity, but listeners may still use the reference,
        // since the owning list keeps the object.
        Post(NotificationName::NotifyEntityDestroy, *entity);
    }
}

void BattleObject::TickEntities() {
    // The count is fixed up front, so newcomers are not ticked. Access is by index because a
    // creation may reallocate the list and invalidate iterators. Update must not run within this
    // loop: a shorter list would put the index past its end.
    const std::size_t count = _entityList.size();
    for (std::size_t i = 0; i < count; ++i) _entityList[i]->Tick();
}

void BattleObject::Destroy() {
    // Entities returns a copy, so the loop stands even if a Destroy changes the list.
    for (Entity* entity : Entities()) entity->Destroy();
    Update();
    // A buff can land on a unit that is already gone, and the views have to hear of its end as of any other's.
    for (const auto& entity : _ownedEntities) entity->UninstallBuffs();
    Reset();
}

void BattleObject::Reset() {
    // The plain pointers go before the objects they point to. The ID counts restart as well, so
    // each round numbers its entities and buffs from the same start.
    _entityList.clear();
    _unitList.clear();
    _ownedEntities.clear();
    Entity::ZeroIDCount();
    Buff::ZeroIDCount();
}

}  // namespace plinth
