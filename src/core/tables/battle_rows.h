#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/column_values.h"
#include "core/tables/table_data.h"

namespace plinth {

/// A kind of fighter. Times are in seconds and distances in table units; the battle converts both.
struct UnitTableData {
    static constexpr std::string_view kSheet = "UnitTableData";

    int Entry = 0;
    TextKey Name;
    UnitScript Script{};
    std::vector<std::string> Sort;  ///< words of GameSetting::EntitySortDict
    bool Giant = false;
    bool Female = false;
    int Health = 0;
    int Damage = 0;  ///< of one attack, shared among its shot points
    float DamageRadius = 0;
    int Mass = 0;
    float Radius = 0;
    float Height = 0;
    float Alert = 0;                   ///< beyond the body
    std::vector<std::string> Targets;  ///< words of GameSetting::EntitySortDict
    bool Melee = false;
    float AttackRange = 0;  ///< beyond the body
    float AttackInterval = 0;
    float AttackDuration = 0;
    std::vector<float> AttackShotpoints;  ///< the moments of the hits, as fractions of AttackDuration
    float LaunchOffsetY = 0;
    float LaunchOffsetZ = 0;
    int Projectile = 0;
    plinth::ProjectileTrack ProjectileTrack{};
    float ProjectileSpeed = 0;
    std::string MovementSpeed;  ///< a UnitMovementSpeedName
    float DeployTime = 0;
    std::string AssetName;  ///< the key of the atlas bundle
    std::string AtlasName;  ///< the sheet inside it
    std::string Model;      ///< the template of its view
    bool Dir8 = false;
    float Scale = 0;
    bool Shadow = false;
    bool ShadowFlip = false;
    float ShadowSkew = 0;
    float ShadowScaleX = 0;
    float ShadowScaleY = 0;
    int HealthBarType = 0;
    float HealthBarWidth = 0;    ///< in hundredths of a world unit
    float HealthBarOffsetY = 0;  ///< in hundredths of a world unit
    int DieFX = 0;
    int BornFX = 0;
    std::vector<std::string> BornSound;
    std::string MoveSound;
    std::vector<std::string> AttackSound;
    std::string WeaponType;
    std::string ArmorType;
    float FootPace = 0;  ///< seconds a walk cycle
    int Footstep1 = 0;   ///< a frame of the walk cycle
    int Footstep2 = 0;   ///< a frame of the walk cycle

    PLINTH_COLUMNS(Entry, Name, Script, Sort, Giant, Female, Health, Damage, DamageRadius, Mass, Radius, Height, Alert,
                   Targets, Melee, AttackRange, AttackInterval, AttackDuration, AttackShotpoints, LaunchOffsetY,
                   LaunchOffsetZ, Projectile, ProjectileTrack, ProjectileSpeed, MovementSpeed, DeployTime, AssetName,
                   AtlasName, Model, Dir8, Scale, Shadow, ShadowFlip, ShadowSkew, ShadowScaleX, ShadowScaleY,
                   HealthBarType, HealthBarWidth, HealthBarOffsetY, DieFX, BornFX, BornSound, MoveSound, AttackSound,
                   WeaponType, ArmorType, FootPace, Footstep1, Footstep2)
};

/// A card's ability. Each script gives the parameters a meaning of its own.
struct AbilityTableData {
    static constexpr std::string_view kSheet = "AbilityTableData";

    int Entry = 0;
    TextKey Name;
    TextKey Description;
    AbilityScript Script{};
    std::string Param0;
    std::string Param1;
    std::string Param2;
    std::string Param3;
    std::string Param4;
    std::string Param5;
    std::string Icon;
    int Projectile = 0;
    int CasterFX = 0;
    int TargetFX = 0;
    int BuffFX = 0;

    PLINTH_COLUMNS(Entry, Name, Description, Script, Param0, Param1, Param2, Param3, Param4, Param5, Icon, Projectile,
                   CasterFX, TargetFX, BuffFX)
};

/// Something shot or thrown.
struct ProjectileTableData {
    static constexpr std::string_view kSheet = "ProjectileTableData";

    int Entry = 0;
    int Mass = 0;
    float Radius = 0;  ///< in battle units, unlike that of a unit
    std::string Model;
    float Scale = 0;
    bool TowardTarget = false;  ///< the view turns along its flight

    PLINTH_COLUMNS(Entry, Mass, Radius, Model, Scale, TowardTarget)
};

/// An obstacle on the road.
struct DecorationTableData {
    static constexpr std::string_view kSheet = "DecorationTableData";

    int Entry = 0;
    DecorationScript Script{};
    float Mass = 0;
    float Radius = 0;
    float Height = 0;
    std::string Model;
    std::string AtlasName;
    std::string AnimationName;

    PLINTH_COLUMNS(Entry, Script, Mass, Radius, Height, Model, AtlasName, AnimationName)
};

/// One layer of an effect. An effect is a row with an entry above 0 and the rows without one that follow it.
struct FXTableData {
    static constexpr std::string_view kSheet = "FXTableData";

    int Entry = 0;
    FXType Type{};
    std::string AssetBundle;  ///< the asset group of the template
    std::string AssetName;
    bool Follow = false;
    bool FollowToward = false;
    bool GoneWith = false;  ///< ends with its target
    FXPivot Pivot{};
    float Orbital = 0;  ///< offset along the facing of the target
    int StartFrame = 0;
    int StartRenderFrame = 0;
    std::string Color;               ///< RRGGBBAA, for a tint
    std::vector<std::string> Sound;  ///< one is played, chosen at random

    PLINTH_COLUMNS(Entry, Type, AssetBundle, AssetName, Follow, FollowToward, GoneWith, Pivot, Orbital, StartFrame,
                   StartRenderFrame, Color, Sound)
};

/// The clips of one kind of weapon against each kind of armour.
struct ImpactSoundTableData {
    static constexpr std::string_view kSheet = "ImpactSoundTableData";

    int Entry = 0;
    std::string WeaponType;
    std::string ArmorTypeNone;
    std::string ArmorTypeCloth;
    std::string ArmorTypeWood;
    std::string ArmorTypeLeather;
    std::string ArmorTypeMetal;
    std::string ArmorTypeStone;
    std::string ArmorTypeElement;

    PLINTH_COLUMNS(Entry, WeaponType, ArmorTypeNone, ArmorTypeCloth, ArmorTypeWood, ArmorTypeLeather, ArmorTypeMetal,
                   ArmorTypeStone, ArmorTypeElement)
};

}  // namespace plinth
