/*
 * Builds opponents' formations and sets their strength. A generated one draws card costs from the
 * energy, a card for each cost, and then a place for each card; one read from a lesson is varied
 * instead. Power is set by shifting the levels of the cards already held, so it comes after the
 * formation.
 */
#include "data/opponents/formation_rules.h"

#include <cmath>
#include <numeric>

#include "base/arithmetic.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/opponents/placement_grid.h"
#include "data/rules/card_rules.h"
#include "data/rules/draws.h"

namespace plinth::GameHelper {
namespace {

constexpr int kFewestCards = 4;

// Every card starts at the lowest cost, and the rest of the energy is handed out in random raises
// of one: 12 energy and 5 cards leave 7 raises. A card at the highest cost leaves the draw, and
// raises that no card can take are dropped.
std::vector<int> DrawCosts(int energy, RandomX& random) {
    const int count = random.Range(kFewestCards, energy - 1);
    std::vector<int> costs(count, GameConstant::CARD_COST_MIN);
    std::vector<int> open(count);
    std::iota(open.begin(), open.end(), 0);

    for (int left = energy - count; left > 0 && !open.empty(); --left) {
        const int raised = PickOne(open, random);
        if (++costs[raised] == GameConstant::CARD_COST_MAX) std::erase(open, raised);
    }
    return costs;
}

int DrawEntryOfCost(int cost, RandomX& random) { return PickOne(GameData::Instance().CardDict.At(cost), random); }

double LevelGrowth() { return GetRow<CardStarTableData>(GameConstant::CARD_STAR_MIN).PowerBaseNumber; }

void ScaleTo(Agent& agent, float power) {
    // The work is done on a copy, so an agent whose cards have no power keeps them unchanged.
    std::vector<Card> cards = agent.Cards;
    for (Card& card : cards) {
        // The star's worth is folded into the level first, since the next call resets the star it
        // is read from.
        card.SetLevel(SaturatingAdd(card.Level(), GetRow<CardStarTableData>(card.Star()).PowerStartExponent));
        card.SetStar(GameConstant::CARD_STAR_MIN);
    }
    const int present = CalDeckPower(cards);
    if (present == 0) return;

    // Each level multiplies power by the growth, so the logarithm tells how many levels are
    // missing. Were the growth 2, going from 100 to 800 would take a shift of 3.
    const double shift = std::log(static_cast<double>(power / static_cast<float>(present))) / std::log(LevelGrowth());
    for (Card& card : cards) card.SetLevel(ToInt(std::nearbyint(shift + card.Level())));
    agent.Cards = std::move(cards);
}

}  // namespace

void ArrangeFormation(Agent& agent, std::vector<Card> cards, RandomX& random) {
    // Higher priorities choose their places first, while the grid is emptiest; equal ones keep
    // their given order.
    std::ranges::stable_sort(cards, std::greater{}, [](const Card& card) { return card.Row().PlacePriority; });

    agent.Cards.clear();
    agent.TheDeck = Deck();
    for (PlacementGrid grid; const Card& card : cards) {
        if (const std::optional<Vec3> center = grid.Place(card.Row(), random)) {
            agent.Cards.push_back(card);
            agent.TheDeck.AddCard(card.ID(), *center);
        }
    }
}

void DecideFormation(Agent& agent, int energy, RandomX& random) {
    std::vector<Card> cards;
    for (int id = 0; const int cost : DrawCosts(energy, random))
        cards.push_back(Card::Create(DrawEntryOfCost(cost, random), id--));
    ArrangeFormation(agent, std::move(cards), random);
    // Set last, because ArrangeFormation replaces the deck.
    agent.TheDeck.Capacity = energy;
}

void DecideFormation(Agent& agent, const LessonTableData& lesson, RandomX& random) {
    if (!lesson.Lead.empty() && lesson.Lead.front() != 0) {
        for (Card& card : agent.Cards) {
            const bool leads = std::ranges::find(lesson.Lead, card.Entry()) != lesson.Lead.end();
            if (!leads) card.SetEntry(DrawEntryOfCost(card.Row().Cost, random));
        }
    }

    const bool mirrored = random.Range(0, 2) == 1;
    // Into a new deck, where a new id cannot meet an old one that is still to be renumbered.
    Deck renumbered(agent.TheDeck.Capacity);
    for (int id = 0; Card & card : agent.Cards) {
        // Read under the old id, before ModifyID changes it.
        const Vec3 position = agent.TheDeck.Layout().At(card.ID());
        card.ModifyID(id--);
        renumbered.AddCard(card.ID(), {mirrored ? -position.x : position.x, position.y, position.z});
    }
    agent.TheDeck = std::move(renumbered);
}

void DistributePower(Agent& agent, int power) { ScaleTo(agent, static_cast<float>(power)); }

void DistributePowerByLevel(Agent& agent, int minLevel, int maxLevel) {
    constexpr int kFullDeckPower = GameConstant::DECK_CAPACITY * GameConstant::POWER_UNIT;
    // Levels 4 and 8 give the growth to the 6th power, times the full deck's power.
    ScaleTo(agent, static_cast<float>(std::pow(LevelGrowth(), (minLevel + maxLevel) / 2) * kFullDeckPower));
}

int GetTheme(bool random) {
    if (const auto* grade = random ? nullptr : FindRow<LadderTableData>(TheProfile().Grade)) return grade->Theme;

    std::vector<int> themes;
    for (const auto& [entry, grade] : TableDataManager::GetRawDataTable<LadderTableData>()) {
        // Each theme is listed once, so one shared by several grades is no likelier to be picked.
        if (std::ranges::find(themes, grade.Theme) == themes.end()) themes.push_back(grade.Theme);
    }
    RandomX generator;
    return PickOne(themes, generator);
}

}  // namespace plinth::GameHelper
