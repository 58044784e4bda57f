/*
 * Measures fairness by fighting many practice rounds between generated formations and by pitting
 * formations of a single kind against generated ones. Both parts draw from one random generator,
 * so a change in how often the first draws also changes the formations of the second.
 */
#include "apps/sim/balance.h"

#include <map>
#include <set>

#include "apps/sim/headless_battle.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/opponents/formation_rules.h"

namespace plinth::sim {
namespace {

using GameConstant::DECK_CAPACITY;
using GameConstant::GAME_FPS;

// Taken off the length of a fight for each card on either side: 5 cards against 4 take off 90
// ticks.
constexpr int kTicksToDeployATroop = 10;
constexpr int kRivalsOfAPureFormation = 100;

struct Tally {
    int fought = 0;
    int won = 0;

    void Add(bool win) {
        ++fought;
        won += win;
    }
};

Agent Generate(RandomX& random) {
    Agent agent;
    GameHelper::DecideFormation(agent, DECK_CAPACITY, random);
    return agent;
}

// Counts a statue once per formation, however many copies stand in it. If both sides field it, a
// decided fight adds one win and one defeat.
void AddToStatues(std::map<int, Tally>& tallies, const Agent& side, bool won) {
    std::set<int> entries;
    for (const Card& card : side.Cards) entries.insert(card.Entry());
    for (const int entry : entries) tallies[entry].Add(won);
}

void ReportMixedFormations(Report& report, int battles, RandomX& random) {
    std::map<int, Tally> statues;
    int blueWins = 0, endless = 0, tooShort = 0, tooLong = 0;
    for (int i = 0; i < battles; ++i) {
        const Agent blue = Generate(random);
        const Agent red = Generate(random);
        // The battle seed stays 0, so the variety comes from the formations alone. A fight without
        // a winner counts as not won for both sides.
        const auto [winner, ticks] = FightPractice(blue, red, 0);
        AddToStatues(statues, blue, winner == kAlliance::Blue);
        AddToStatues(statues, red, winner == kAlliance::Red);

        // std::ssize is signed, so a fight that ends during deployment gives a negative length and
        // counts as too short, where an unsigned one would wrap.
        const auto fightTicks = ticks - kTicksToDeployATroop * (std::ssize(blue.Cards) + std::ssize(red.Cards));
        blueWins += winner == kAlliance::Blue;
        endless += winner == kAlliance::Clear;
        tooShort += fightTicks < 15 * GAME_FPS;
        tooLong += fightTicks > 45 * GAME_FPS;
    }

    // A statue that no formation held has no tally and so gets no line.
    for (const auto& [entry, tally] : statues) {
        report.Share("Wins with " + GetRow<CardTableData>(entry).Name(), tally.won, tally.fought, 45, 55);
    }
    report.Share("Blue wins", blueWins, battles, 47, 53);
    report.Share(fmt::format("Fights of 15-45 s ({} less, {} more)", tooShort, tooLong), battles - tooShort - tooLong,
                 battles, 90, 100);
    report.Figure("Endless fights", std::to_string(endless), "none", endless == 0);
}

void ReportPureFormation(Report& report, const CardTableData& kind, RandomX& random) {
    std::vector<Card> cards;
    // The ids run 0, -1, -2 and so on, which keeps the copies apart.
    for (int id = 0; id < DECK_CAPACITY / kind.Cost; ++id) cards.push_back(Card::Create(kind.Entry, -id));

    int defeats = 0;
    for (int i = 0; i < kRivalsOfAPureFormation; ++i) {
        Agent pure;
        GameHelper::ArrangeFormation(pure, cards, random);
        // Each round arranges the cards anew and meets a new rival. One defeat in the hundred is
        // enough to pass; a fight without a winner is none.
        defeats += FightPractice(pure, Generate(random), 0).winner == kAlliance::Red;
    }
    report.Figure(fmt::format("Nothing but {} loses to", kind.Name()),
                  fmt::format("{} of {}", defeats, kRivalsOfAPureFormation), "some", defeats > 0);
}

}  // namespace

void ReportBalance(Report& report, int battles, int seed) {
    GameData::Instance().Init();
    RandomX random(seed);
    ReportMixedFormations(report, battles, random);
    for (const auto& [entry, kind] : TableDataManager::GetRawDataTable<CardTableData>())
        ReportPureFormation(report, kind, random);
}

}  // namespace plinth::sim
