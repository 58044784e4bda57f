/*
 * Checks the battle tables for values that would break a fight or keep it from ending.
 * CheckBattleTables goes through units, projectiles, abilities and cards, and its helpers test one
 * row at a time, passing each rule and its message to the shared TableFaults. Some rules span two
 * tables; they look the other row up with FindRow and allow for null, because the missing row has
 * a check of its own.
 */
#include <algorithm>

#include "apps/tables/table_checks.h"
#include "base/text.h"
#include "core/settings/game_constant.h"
#include "core/settings/game_setting.h"

namespace plinth {
namespace {

using TableDataManager::GetRawDataTable;

constexpr int kNexusEntry = 100;
constexpr float kLobCeiling = 4;
// Limits the lift in CheckLift and also sets kMaxThrowHeight, so raising it leaves less room under
// the lob ceiling for troops that can be thrown.
constexpr float kMaxLift = 0.25f;
/// How high the strongest lift throws a unit: v² / 2g.
constexpr float kMaxThrowHeight = kMaxLift * kMaxLift / (2 * -GameConstant::STANDARD_GRAVITY);
constexpr float kImpactHeightFactor = 0.3708f;

bool Has(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

void CheckShots(TableFaults& faults, const UnitTableData& unit) {
    faults.ExpectRow<ProjectileTableData>(unit, unit.Projectile);
    faults.Expect(unit,
                  unit.ProjectileTrack != ProjectileTrack::Ray && unit.ProjectileTrack != ProjectileTrack::Satellite,
                  "a shot on the ray or satellite track never arrives");

    const auto* projectile = FindRow<ProjectileTableData>(unit.Projectile);
    // A missing projectile has been reported by ExpectRow above. The remaining rules are for
    // missiles alone.
    if (!projectile || unit.ProjectileTrack != ProjectileTrack::Missile) return;
    faults.Expect(unit, unit.ProjectileSpeed >= 12 && unit.ProjectileSpeed <= 40, "a missile's speed is 12 to 40");
    // DamageRadius counts in tiles and has to be scaled to metres before it is compared with the
    // projectile's radius. Equal values fail, while 0 passes without the comparison.
    faults.Expect(unit,
                  unit.DamageRadius == 0 || unit.DamageRadius * GameConstant::TILE_METER_SIDE > projectile->Radius,
                  "a missile's splash is 0 or reaches past its radius");
}

void CheckTroop(TableFaults& faults, const UnitTableData& unit) {
    faults.Expect(unit, Has(unit.Targets, "Ground"), "every troop targets Ground, or it cannot end a battle");
    // On two bools != is an exclusive or, so a troop with both words fails, and so does one with
    // neither.
    faults.Expect(unit, Has(unit.Sort, "Ground") != Has(unit.Sort, "Air"), "a troop is either Ground or Air");
    faults.Expect(unit, GameSetting::UnitMovementSpeedDict().Contains(unit.MovementSpeed), "a troop has to move");
    faults.Expect(unit, unit.Mass > 0, "a troop has a mass");
    // Damage must be at least the number of shot points: with three of them a damage of 2 fails.
    // The signed std::ssize keeps the comparison from mixing in an unsigned size.
    faults.Expect(unit, !unit.AttackShotpoints.empty() && unit.Damage >= std::ssize(unit.AttackShotpoints),
                  "a troop has shots, and each of them hurts");
    // Equal times pass, so an attack may fill its whole interval.
    faults.Expect(unit, unit.AttackDuration > 0 && unit.AttackDuration <= unit.AttackInterval,
                  "an attack is over before the next begins");

    const float flight = Has(unit.Sort, "Air") ? GameConstant::STANDARD_FLY_HEIGHT : 0;
    // Flyers count at their flying height and giants on the ground at 0. Other ground troops count
    // at the top of the highest throw, the worst case for the ceiling.
    const float altitude = unit.Giant || flight > 0 ? flight : kMaxThrowHeight;
    // The higher of the launch point and the impact point decides, as both have to stay below the
    // ceiling.
    const float reach = std::max(unit.LaunchOffsetY * GameConstant::TILE_METER_SIDE, unit.Height * kImpactHeightFactor);
    faults.Expect(unit, altitude + reach < kLobCeiling, "launch and impact points stay below the ceiling of a lob");

    if (!unit.Melee) CheckShots(faults, unit);
}

void CheckLift(TableFaults& faults, const AbilityTableData& ability, const std::string& parameter) {
    // Text that gives no number leaves the optional empty, which counts as a fault before the
    // value is read.
    const std::optional<float> lift = ParseFloat(parameter);
    faults.Expect(ability, lift && *lift > 0 && *lift <= kMaxLift, "a lift is above 0 and at most 0.25");
}

/// A buff scales a weapon's rate by 1 + sign × percent / 100, which has to stay above 0.
void CheckRateChange(TableFaults& faults, const AbilityTableData& ability, const std::string& percent, float sign) {
    const std::optional<float> change = ParseFloat(percent);
    // With sign -1 a change of 40 leaves 0.6 and passes, while 100 leaves 0 and fails. With sign 1
    // only -100 or less fails.
    faults.Expect(ability, change && 1 + sign * *change / 100 > 0, "an attack is slowed by less than 100 %");
}

}  // namespace

void CheckBattleTables(TableFaults& faults) {
    const auto* nexus = FindRow<UnitTableData>(kNexusEntry);
    // The pointer is tested first, so a missing row is reported as a fault and not read.
    faults.Expect(nexus && Has(nexus->Sort, "Ground") && Has(nexus->Sort, "Building") && Has(nexus->Sort, "Nexus"),
                  "Unit 100, the nexus, is Ground, Building and Nexus");

    for (const auto& [entry, unit] : GetRawDataTable<UnitTableData>()) {
        // The nexus is exempt from the troop rules, such as having to move, and has its own rule
        // above.
        if (entry != kNexusEntry) CheckTroop(faults, unit);
    }
    for (const auto& [entry, projectile] : GetRawDataTable<ProjectileTableData>()) {
        faults.Expect(projectile, projectile.Radius > 0 && projectile.Radius <= 0.4f, "a radius is at most 0.4");
    }
    for (const auto& [entry, ability] : GetRawDataTable<AbilityTableData>()) {
        // The parameters are text whose meaning depends on the script, so the column to check
        // differs: the lift is Param1 for one script and Param5 for another.
        if (ability.Script == AbilityScript::AbilThunderClap) CheckLift(faults, ability, ability.Param1);
        if (ability.Script == AbilityScript::AbilCharge) CheckLift(faults, ability, ability.Param5);
        if (ability.Script == AbilityScript::AbilIceArrow) CheckRateChange(faults, ability, ability.Param2, -1);
        if (ability.Script == AbilityScript::AbilBloodlust) CheckRateChange(faults, ability, ability.Param3, 1);
    }
    for (const auto& [entry, card] : GetRawDataTable<CardTableData>()) {
        faults.ExpectRow<UnitTableData>(card, card.Generate);
        if (card.Ability > 0) faults.ExpectRow<AbilityTableData>(card, card.Ability);

        const auto* unit = FindRow<UnitTableData>(card.Generate);
        const auto* ability = FindRow<AbilityTableData>(card.Ability);
        // Either lookup can give null, and then there is nothing to compare.
        if (unit && ability && ability->Script == AbilityScript::AbilRicochet) {
            faults.Expect(card, unit->ProjectileTrack == ProjectileTrack::Missile,
                          "a ricochet flies on the missile track");
        }
    }
}

}  // namespace plinth
