/*
 * Defines the numbers by which battle code tells states, sides, kinds and properties apart. Enums
 * hold one choice each, while marks, sorts and collision groups are masks of plain std::uint32_t,
 * which combine without casts. The compiler therefore does not notice a mask from the wrong
 * namespace: Decoration is 64 as a sort but 8 as a collision group.
 */
#pragma once

#include <cstdint>

namespace plinth {

// None and Floating have no entry in GameSetting::EntityStateName, so a lookup there has to allow
// for them.
enum class EntityState {
    None = 0,
    Birth = 1,
    Death = 2,
    Idle = 3,
    Attack = 4,
    Move = 5,
    Pursue = 6,
    Leave = 7,
    Ready = 8,
    Floating = 9,
};

/// Bits: the conditions that an entity is under.
namespace EntityMark {
// Each mark has a bit of its own, so they can be held together: Trapped | Silence is 2 + 8 = 10,
// and 10 & Disarm is 0.
inline constexpr std::uint32_t Blind = 1;
inline constexpr std::uint32_t Trapped = 2;
inline constexpr std::uint32_t Disarm = 4;
inline constexpr std::uint32_t Silence = 8;
inline constexpr std::uint32_t Invisible = 16;
inline constexpr std::uint32_t Invincible = 32;
}  // namespace EntityMark

/// Bits: what an entity is, and what a unit may attack.
namespace EntitySort {
// A new sort needs an unused bit, and an entry in GameSetting::EntitySortDict if it is to be found
// by name.
inline constexpr std::uint32_t Ground = 1;
inline constexpr std::uint32_t Air = 2;
inline constexpr std::uint32_t Building = 4;
inline constexpr std::uint32_t Defense = 8;
inline constexpr std::uint32_t Nexus = 16;
inline constexpr std::uint32_t Projectile = 32;
inline constexpr std::uint32_t Decoration = 64;
}  // namespace EntitySort

/// Bits: which bodies meet which.
namespace CollisionGroup {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t GroundUnit = 1;
inline constexpr std::uint32_t AirUnit = 2;
inline constexpr std::uint32_t Projectile = 4;
inline constexpr std::uint32_t Decoration = 8;
// Has all 32 bits set, so it also covers any group added later.
inline constexpr std::uint32_t All = 0xFFFFFFFF;
}  // namespace CollisionGroup

// Blue | Red would be 3, the value of All, but a scoped enum needs casts for that.
enum class kAlliance { Clear = 0, Blue = 1, Red = 2, All = 3 };

/// The owner of a side.
enum class kOracleID { Oracle0 = 0, Oracle1 = 1, Oracle2 = 2, Oracle3 = 4, Oracle4 = 8 };

// Consecutive values, not bits: Projectile is 1 here but 32 in EntitySort and 4 in CollisionGroup.
enum class kEntityClass { Unit = 0, Projectile = 1, Decoration = 2 };

// Each kind of property has its own block of a thousand, opened by its Baseline: 2103 falls in the
// unit block that starts at 2000. The values are written out, so adding a key between two others
// does not shift the rest.
enum class PropertyKey {
    RigidbodyBaseline = 1000,
    RigidbodyMass = 1001,
    RigidbodyRadius = 1002,
    RigidbodyHeight = 1003,
    UnitBaseline = 2000,
    UnitSight = 2011,
    UnitAlert = 2012,
    UnitRange = 2013,
    UnitProjectile = 2014,
    UnitProjectileTrack = 2015,
    UnitProjectileSpeed = 2016,
    UnitMovementSpeed = 2032,
    UnitDeployTime = 2041,
    UnitLifetime = 2042,
    UnitDecayTimer = 2043,
    UnitHealthMax = 2101,
    UnitHealth = 2102,
    UnitDamage = 2103,
    UnitDamageRadius = 2104,
    UnitCriticalChance = 2106,
    UnitCriticalRate = 2107,
    UnitWeaponRate = 2108,
    UnitCardCost = 2112,
    ProjectileBaseline = 3000,
    ProjectileDurationFrame = 3001,
    ProjectileSpeedPerFrame = 3002,
    ProjectileDamage = 3003,
    ProjectileDamageRadius = 3004,
    ProjectileBounceRemain = 3100,
    DecorationBaseline = 4000,
};

}  // namespace plinth
