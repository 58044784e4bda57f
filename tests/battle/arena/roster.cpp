/*
 * Builds the tables and formations that tests fight with. A Fighter starts from plain defaults,
 * and its chained setters change its columns. WriteRoster turns a list of fighters into the bytes
 * of the game's sheets, numbering the cards from CARD_ENTRY_MIN in list order, and LoadRoster
 * makes such bytes the current tables. RandomFormation draws from the loaded cards, so it needs a
 * roster loaded first.
 */
#include "battle/arena/roster.h"

#include <stdexcept>

#include "battle/core/battle_core.h"
#include "core/settings/game_constant.h"
#include "core/tables/card_rows.h"
#include "core/tables/table_data_manager.h"
#include "core/tables/table_file.h"
#include "data/model/formation_grid.h"

namespace plinth::test {
namespace {

constexpr int kProjectileEntry = 1;

UnitTableData Nexus() {
    return {.Entry = 100,
            .Script = UnitScript::TheNexus,
            .Sort = {"Ground", "Building", "Nexus"},
            .Giant = true,
            .Mass = 100,
            .Radius = 1.5f,
            .Height = 4};
}

}  // namespace

// The swing lasts 0.5, or 20 ticks, and strikes at half of it, 10 ticks in. The reach of 1.2 is
// one tile of 0.6 plus two body radii of 0.3.
Fighter::Fighter()
    : unit{.Script = UnitScript::TheTroop,
           .Sort = {"Ground"},
           .Health = 1000,
           .Damage = 100,
           .Mass = 10,
           .Radius = 0.5f,
           .Height = 2,
           .Alert = 7,
           .Targets = {"Ground"},
           .Melee = true,
           .AttackRange = 1,
           .AttackInterval = 1,
           .AttackDuration = 0.5f,
           .AttackShotpoints = {0.5f}} {}

Fighter& Fighter::At(float x, float z) {
    position = {x, 0, z};
    return *this;
}

Fighter& Fighter::Health(int health) { return Set(&UnitTableData::Health, health); }

Fighter& Fighter::Damage(int damage, float radiusInTiles) {
    return Set(&UnitTableData::Damage, damage).Set(&UnitTableData::DamageRadius, radiusInTiles);
}

Fighter& Fighter::Cost(int energy) {
    cost = energy;
    return *this;
}

Fighter& Fighter::Walking(std::string speed) { return Set(&UnitTableData::MovementSpeed, std::move(speed)); }

// Replaces the targets, range and melee flag as well, so Harmless and changes to those columns
// have to come after it. The reach of 4.2 is 6 tiles of 0.6 plus two radii of 0.3, and a speed of
// 20 tiles in 40 ticks makes 0.3 a tick.
Fighter& Fighter::Shooting(ProjectileTrack track) {
    unit.Melee = false;
    unit.Targets = {"Ground", "Air"};
    unit.AttackRange = 6;
    unit.LaunchOffsetY = 1.236f;
    unit.Projectile = kProjectileEntry;
    unit.ProjectileTrack = track;
    unit.ProjectileSpeed = 20;
    return *this;
}

Fighter& Fighter::Flying() { return Set(&UnitTableData::Sort, {"Air"}); }
Fighter& Fighter::Giant() { return Set(&UnitTableData::Giant, true); }
Fighter& Fighter::Harmless() { return Set(&UnitTableData::Targets, {}); }

Fighter& Fighter::With(AbilityScript script, std::vector<std::string> params) {
    // Makes params[0] to params[5] exist however few were given; the missing ones are empty.
    params.resize(6);
    // The row takes the script's number as its entry, so fighters with the same script share one
    // row.
    ability = {
        static_cast<int>(script), {}, {}, script, params[0], params[1], params[2], params[3], params[4], params[5]};
    return *this;
}

Bytes WriteRoster(const std::vector<Fighter>& fighters) {
    std::vector<CardTableData> cards;
    std::vector<UnitTableData> units{Nexus()};
    OrderedMap<int, AbilityTableData> abilitiesByEntry;
    for (int entry = GameConstant::CARD_ENTRY_MIN; const Fighter& fighter : fighters) {
        cards.push_back(
            {.Entry = entry, .Cost = fighter.cost, .Generate = entry, .Square = 1, .Ability = fighter.ability.Entry});
        // The card above has used this entry for itself and for the unit it generates, so the
        // number may move on only here.
        units.emplace_back(fighter.unit).Entry = entry++;
        // Add leaves a key alone that is there already: of two fighters with one script, the
        // parameters of the first hold for both.
        abilitiesByEntry.Add(fighter.ability.Entry, fighter.ability);
    }
    std::vector<AbilityTableData> abilities;
    for (const auto& [entry, row] : abilitiesByEntry) abilities.push_back(row);

    ByteWriter out;
    TableFile::WriteSheet(out, cards);
    TableFile::WriteSheet(out, units);
    TableFile::WriteSheet(out, abilities);
    TableFile::WriteSheet<CardStarTableData>(out, {{.Entry = 1, .MaxLevel = 30, .PowerBaseNumber = 1.1f}});
    TableFile::WriteSheet<ProjectileTableData>(out, {{.Entry = kProjectileEntry, .Mass = 1, .Radius = 0.1f}});
    return out.Take();
}

void LoadRoster(ByteView tables) {
    ResetBattle();
    if (!TableDataManager::Parse(tables)) throw std::logic_error("The roster cannot be read.");
}

std::vector<Fighter> FullRoster() {
    using enum AbilityScript;
    using enum ProjectileTrack;
    using Row = UnitTableData;
    // Size follows cost: a card of 4 gets a radius of 1.2 and a mass of 28, one of 1 gets 0.6 and
    // 7.
    const auto troop = [](int cost, int health, const char* speed) {
        const auto size = static_cast<float>(cost);
        return Fighter()
            .Cost(cost)
            .Health(health)
            .Walking(speed)
            .Set(&Row::Radius, 0.4f + size * 0.2f)
            .Set(&Row::Mass, cost * 7);
    };
    return {
        troop(4, 2300, "Slow").Damage(150).Giant().With(AbilCrude),
        troop(4, 1800, "Slow").Damage(90, 1.5f).Giant().With(AbilThunderClap, {"35", "0.3"}),
        troop(3, 1900, "Slow").Damage(50).Giant().With(AbilNourish, {"6", "70", "12", "3"}),
        troop(2, 800, "Medium").Damage(90).Set(&Row::AttackShotpoints, {0.3f, 0.8f}).With(AbilFrenzy, {"110", "60"}),
        troop(2, 1000, "Medium").Damage(55).With(AbilPavise, {"35"}),
        troop(1, 420, "Medium").Damage(45).With(AbilSpearman, {"260"}),
        troop(3, 1100, "Fast").Damage(110).With(AbilCharge, {"1.5", "70", "220", "2", "0.05", "0.25"}),
        troop(1, 300, "VeryFast").Damage(35).With(AbilWolfPack, {"9"}),
        troop(3, 850, "Fast").Damage(130).Set(&Row::Script, UnitScript::TheWerewolf).With(AbilAmbush, {"280"}),
        troop(1, 220, "Medium").Damage(35).Shooting(Missile).With(AbilIceArrow, {"1.6", "35", "25"}),
        troop(2, 380, "Medium").Damage(85).Shooting(Persistent).With(AbilLongbow),
        troop(3, 600, "Fast").Damage(80).Shooting(Missile).With(AbilRicochet, {"2", "4", "0.65"}),
        troop(2, 520, "VeryFast").Damage(95).Set(&Row::Script, UnitScript::TheRogue).With(AbilCritical, {"30"}),
        troop(3, 480, "Medium").Damage(95, 2).Shooting(Parabola).With(AbilMageMeteor),
        troop(2, 450, "Medium").Damage(40).Shooting(Missile).With(AbilBloodlust, {"3", "4.5", "30", "45"}),
        troop(4, 1000, "Slow").Damage(85, 1.5f).Flying().Shooting(Missile).With(AbilDragonBombing),
        troop(1, 200, "Fast").Damage(40).Flying().Set(&Row::Targets, {"Ground", "Air"}).With(AbilSuckBlood, {"40"}),
        troop(1, 260, "Fast").Damage(120).With(AbilSnowCrash, {"2.5", "1.2"}),
    };
}

Agent Lone(int entry, Vec3 position) {
    Agent agent{.Cards = {Card::Create(entry, -1)}};
    // The place and the card are tied by the same id, -1.
    agent.TheDeck.AddCard(-1, position);
    return agent;
}

Agent RandomFormation(RandomX& random) {
    const int kinds = static_cast<int>(TableDataManager::GetRawDataTable<CardTableData>().size());
    FormationGrid::Cells taken = FormationGrid::NexusCells();

    Agent agent;
    // Ends only when the energy is spent exactly, so the tables need cards cheap enough for what
    // remains and the grid must have room for them. A draw that does not fit is thrown away and
    // made again.
    for (int energy = GameConstant::DECK_CAPACITY; energy > 0;) {
        const auto& row = GetRow<CardTableData>(GameConstant::CARD_ENTRY_MIN + random.Range(0, kinds));
        const int cell = random.Range(0, FormationGrid::kCells);
        const auto footprint = FormationGrid::Footprint(cell, row.Square);
        if (row.Cost > energy || !footprint || (*footprint & taken).any()) continue;
        energy -= row.Cost;
        taken |= *footprint;

        // The energy left, negated, serves as the id. It changes with each card as long as cards
        // cost something, so no two ids are equal: costs of 4 and 3 from 12 give -8 and -5.
        Card& card = agent.Cards.emplace_back(Card::Create(row.Entry, -energy));
        card.SetLevel(random.Range(5, 10));
        agent.TheDeck.AddCard(card.ID(), FormationGrid::CenterOf(cell, row.Square));
    }
    return agent;
}

}  // namespace plinth::test
