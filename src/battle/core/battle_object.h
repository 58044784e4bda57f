#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/settings/battle_codes.h"
#include "core/tables/column_values.h"
#include "core/utils/filter.h"

namespace plinth {

class Ability;
class Decoration;
class Entity;
class Projectile;
class Unit;

/// The factory and the registry of a round's entities. Their order of creation is the order in which they are ticked
/// and found, and so part of every recorded battle.
///
/// The factory throws, naming the row, when that is missing or asks for a class that does not exist.
class BattleObject {
public:
    static BattleObject& Instance();

    /// A snapshot. An entity that has been destroyed is listed until the next Update.
    std::vector<Entity*> Entities() const { return _entityList; }
    std::vector<Entity*> GetEntityMatched(const IFilter<Entity>& condition) const;
    /// The units among them, valid until the next is created or removed.
    std::span<Unit* const> Units() const { return _unitList; }

    /// Neither placed nor published yet.
    Unit& CreateUnit(int entry, kAlliance alliance, kOracleID owner);
    /// Neither aimed nor launched yet.
    Projectile& CreateProjectile(int entry, ProjectileTrack track, kAlliance alliance, kOracleID owner);
    Decoration& CreateDecoration(int entry);
    /// Null for a script that has no class.
    static std::unique_ptr<Ability> CreateAbility(int entry);

    /// Strikes the destroyed entities from the list, and announces each a second time.
    void Update();
    /// Ticks the entities that exist now; those that they create wait for the next tick.
    void TickEntities();
    /// Destroys and frees every entity of the round.
    void Destroy();
    /// Frees them without a word to anyone.
    void Reset();

private:
    BattleObject() = default;

    void Register(std::shared_ptr<Entity> entity, kAlliance alliance, kOracleID owner);

    std::vector<Entity*> _entityList;
    std::vector<Unit*> _unitList;
    /// Removed ones too: in most battles something hits a unit that has already left the list.
    std::vector<std::shared_ptr<Entity>> _ownedEntities;
};

}  // namespace plinth
