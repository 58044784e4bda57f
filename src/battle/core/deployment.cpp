/*
 * Turns the cards of a formation into units on the field. Both creators take a unit from
 * BattleObject, write the formation's values into its properties and hand it to Deploy. Publishing
 * comes last there, so the announcement of the new unit finds its health, damage, place and facing
 * already set.
 */
#include "battle/core/deployment.h"

#include "battle/core/battle_lookups.h"
#include "battle/core/battle_object.h"
#include "battle/entities/unit.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/card_rules.h"

namespace plinth {
namespace {

constexpr int kNexusEntry = 100;

void SetFullHealth(Unit& unit, int health) {
    unit.Int(PropertyKey::UnitHealthMax).SetRawValue(health);
    unit.SetHealth(health);
}

void NexusModify(Unit& unit, const Agent& agent) { SetFullHealth(unit, GameHelper::CalNexusHP(agent.Cards)); }

/// Scales the unit to the card's star and level, and to the auras of its formation.
void TroopModifyByCard(Unit& unit, const Card& card, const Agent& agent) {
    // The values that the unit was created with are the base of the scaling, so this must run once
    // per unit; a second run would scale the already scaled numbers.
    SetFullHealth(unit, GameHelper::CalAttributeValue(kUnitAttributeKey::Health, unit.HealthMax(), card, agent.Cards));

    IntProperty& damage = unit.Int(PropertyKey::UnitDamage);
    damage.SetRawValue(GameHelper::CalAttributeValue(kUnitAttributeKey::Damage, damage.RawValue(), card, agent.Cards));
}

Unit& Deploy(Unit& unit, Vec3 position, Vec3 towards) {
    unit.SetPosition(position);
    unit.SetTowards(towards);
    // Changing the state notifies listeners at once, so position and facing have to be set before
    // it.
    unit.SetState(EntityState::Birth);
    unit.Publish();
    return unit;
}

}  // namespace

bool GameHelper::IsFlyingCard(const Card& card) {
    const auto& unit = GetRow<UnitTableData>(card.Row().Generate);
    // The sort comes from the row of the unit that the card generates, not from the card's own
    // row.
    return (BattleHelper::GetSortMaskWithStrings(unit.Sort) & EntitySort::Air) != 0;
}

Unit& BattleHelper::CreateNexus(const Agent& agent, Vec3 position) {
    Unit& nexus = BattleObject::Instance().CreateUnit(kNexusEntry, agent.Alliance, agent.OracleID);
    NexusModify(nexus, agent);
    return Deploy(nexus, position, Vec3::zero);
}

Unit& BattleHelper::CreateTroop(const Agent& agent, const Card& card, Vec3 position) {
    const CardTableData& row = card.Row();
    Unit& troop = BattleObject::Instance().CreateUnit(row.Generate, agent.Alliance, agent.OracleID);
    TroopModifyByCard(troop, card, agent);
    troop.Int(PropertyKey::UnitCardCost).SetRawValue(row.Cost);

    if (row.Ability > 0) {
        if (auto ability = BattleObject::CreateAbility(row.Ability)) troop.LoadAbility(std::move(ability));
    }

    // Facing follows the owner, not the alliance: troops of the local OracleID look along +z, all
    // others along -z.
    const bool isLocal = agent.OracleID == GameData::Instance().OracleID;
    return Deploy(troop, position, {0, 0, isLocal ? 1.0f : -1.0f});
}

}  // namespace plinth
