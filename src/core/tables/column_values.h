/*
 * Defines the codes and words that table columns may hold, so that the row structs and the battle
 * code share one vocabulary. Numeric columns become enums with explicit values, while weapon,
 * armour and speed columns stay text and are compared with the string constants.
 */
#pragma once

#include <string_view>

namespace plinth {

/// Which class plays a unit in battle.
enum class UnitScript { TheNexus = 100, TheTroop = 1000, TheWerewolf = 1009, TheRogue = 1013 };

// A row's Script starts as 0, which is not a value of this enum, nor of UnitScript or
// AbilityScript, so an unfilled row matches no case.
enum class DecorationScript { TheTree = 1000 };

/// Which class plays an ability.
enum class AbilityScript {
    // The numbers have gaps, such as 2006 followed by 2008, so each is written out. Inserting a
    // line must not shift the others, because the sheet refers to abilities by number.
    AbilBloodlust = 2001,
    AbilIceArrow = 2002,
    AbilRicochet = 2003,
    AbilTaunt = 2004,
    AbilDash = 2005,
    AbilCharge = 2006,
    AbilPavise = 2008,
    AbilLastDefender = 2009,
    AbilFrenzy = 2010,
    AbilPillage = 2011,
    AbilCrush = 2012,
    AbilKnockbackShot = 2013,
    AbilNourish = 2020,
    AbilSnowCrash = 2021,
    AbilCleave = 2023,
    AbilSnipe = 2028,
    AbilAmbush = 2030,
    AbilThunderClap = 2034,
    AbilSpearman = 2035,
    AbilLightningShield = 2038,
    AbilWindfury = 2039,
    AbilSharpshooter = 2040,
    AbilLongbow = 2041,
    AbilCooperate = 2042,
    AbilWolfPack = 2043,
    AbilSpartanSquare = 2044,
    AbilShieldSlam = 2045,
    AbilBellow = 2046,
    AbilToughGuy = 2047,
    AbilShotgun = 2048,
    AbilFireBurn = 2049,
    AbilFireNova = 2050,
    AbilMageMeteor = 2051,
    AbilSuckBlood = 2052,
    AbilTraceBlood = 2053,
    AbilDragonBBQ = 2054,
    AbilDragonBombing = 2055,
    AbilCritical = 2056,
    AbilAdrenaline = 2057,
    AbilCrude = 2058,
};

// Zero is a real track here, so a unit row whose column was not filled reads as Persistent.
enum class ProjectileTrack { Persistent = 0, Missile = 1, Parabola = 2, Ray = 3, Satellite = 4 };

enum class FXType { ParticleSystem = 1, FramesAnimation = 2, SpriteColor = 3 };

/// The height on its target at which an effect appears.
enum class FXPivot { Overhead = 1, Head = 2, Waist = 3, Foot = 4, Underfoot = 5 };

namespace FXEntry {
/// Shown where damage lands.
inline constexpr int DAMAGE_APPLY = 1003;
}  // namespace FXEntry

namespace UnitWeaponType {
// None, Wood, Metal, Stone and Element are spelled the same for weapons and armour, so the text
// alone does not tell which of the two a value is.
inline constexpr std::string_view None = "None";
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Wood = "Wood";
inline constexpr std::string_view Claw = "Claw";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Stone = "Stone";
inline constexpr std::string_view Element = "Element";
}  // namespace UnitWeaponType

namespace UnitArmorType {
// Each of these seven has its own ArmorType column in ImpactSoundTableData, so a new kind needs a
// column there too.
inline constexpr std::string_view None = "None";
inline constexpr std::string_view Cloth = "Cloth";
inline constexpr std::string_view Wood = "Wood";
inline constexpr std::string_view Leather = "Leather";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Stone = "Stone";
inline constexpr std::string_view Element = "Element";
}  // namespace UnitArmorType

namespace UnitMovementSpeedName {
// UnitMovementSpeedDict has no entry for this one, so a lookup must allow for a miss.
inline constexpr std::string_view VerySlow = "VerySlow";
inline constexpr std::string_view Slow = "Slow";
inline constexpr std::string_view Medium = "Medium";
inline constexpr std::string_view Fast = "Fast";
inline constexpr std::string_view VeryFast = "VeryFast";
}  // namespace UnitMovementSpeedName

// White is 0, so it is also what a default-initialised quality holds.
enum class kCardQuality { White = 0, Blue = 1, Orange = 2 };

enum class CardRole { Tank = 1, Warrior = 2, Assassin = 3, Shooter = 4, Mage = 5 };

// Shop rows use this both for the goods and for the currency that pays for them.
enum class ItemType { None = 0, Cash = 1, Gem = 2, Card = 3, Box = 4, Medal = 5 };

enum class UnlockType { None = 0, Ladder = 1, Shop = 2 };

}  // namespace plinth
