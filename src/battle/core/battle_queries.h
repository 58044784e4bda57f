#pragma once

#include <cstdint>
#include <vector>

#include "battle/entities/unit.h"
#include "battle/projectiles/projectile.h"

// Who is where. Distances lie in the ground plane, and every list is in order of creation.
namespace plinth::BattleHelper {

inline constexpr std::uint32_t kGroundAndAir = EntitySort::Ground | EntitySort::Air;

/// The units of both sides that the host could take for a target: of a sort that it attacks, neither dead, invisible
/// nor invincible.
std::vector<Unit*> GetUnitInWorld(const Unit& host);
/// Those of them that are within its alert radius.
std::vector<Unit*> GetUnitInAlert(const Unit& host);
std::vector<Unit*> GetEnemyEntity(const Unit& host, std::vector<Unit*> units);

/// Always empty: no unit takes a projectile for a target.
inline std::vector<Projectile*> GetProjectileInAlert(const Unit&) { return {}; }
inline std::vector<Projectile*> GetProjectileInRange(const Unit&) { return {}; }

/// The units of these sorts that touch a circle, the dead and the invisible included.
std::vector<Unit*> GetEnemiesInCircle(const Entity& host, Vec3 center, float radius, std::uint32_t sort);
/// The same for the units of the host's side round the host, itself included, but for buildings.
std::vector<Unit*> GetFriendlyTroopsAround(const Unit& host, float radius);

/// Null when the side has none.
Unit* GetNexus(kAlliance side);

/// Whether the host's weapon reaches the entity's edge.
inline bool IsEntityInRange(const Unit& host, const Entity& entity) {
    const float reach = host.Float(PropertyKey::UnitRange).Value() + entity.Radius();
    return Vec3::SqrDistanceXZ(host.Position(), entity.Position()) <= reach * reach;
}

}  // namespace plinth::BattleHelper
