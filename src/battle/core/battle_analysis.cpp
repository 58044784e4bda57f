/*
 * Turns the outcome of a round into statistics and achievements. The round itself is counted
 * whether won or lost; the win records and the achievements follow only after a win. The judging
 * functions share one pattern: they measure something about the formation, the time or the
 * survivors, and compare it with a goal from the achievement's own row. Totals go through
 * AddStatistic, while records are compared first and then overwritten.
 */
#include "battle/core/battle_analysis.h"

#include <algorithm>

#include "battle/core/battle_clock.h"
#include "battle/core/battle_queue.h"
#include "battle/core/battle_statistics.h"
#include "battle/core/conversions.h"
#include "battle/entities/unit.h"
#include "core/settings/progress_codes.h"
#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/bookkeeping.h"

namespace plinth::Analyzer {
namespace {

using namespace AchievementEntry;

constexpr int kRoundsFought = StatisticKey::s2001;
constexpr int kRoundsWon = StatisticKey::s2002;
constexpr int kNexusesDestroyed = StatisticKey::s2003;
constexpr int kBestStreak = StatisticKey::s2004;
constexpr int kTotalTicks = StatisticKey::s3001;
constexpr int kLongestWin = StatisticKey::s3002;
constexpr int kShortestWin = StatisticKey::s3003;
/// A unit's entry is the key of its head count, and this much more the key of its damage.
constexpr int kDamageKeyOffset = StatisticKey::s1101 - StatisticKey::s1001;

// The threshold is in Param1 of the achievement's row, so goals are tuned in the table and not
// here.
int Goal(int achievement) { return GetRow<AchievementTableData>(achievement).Param1; }

void AddAchievementIf(int achievement, bool earned) {
    if (earned) AddAchievement(achievement);
}

void CountRound(const Agent& player, int ticks) {
    // The unit's entry serves directly as a statistic key, so a new unit's entry must have its
    // matching damage key free at the fixed offset.
    for (const DamageTotal& total : BattleStatistics::Instance().GetDamage(player.OracleID)) {
        AddStatistic(total.UnitEntry, total.UnitCount);
        AddStatistic(total.UnitEntry + kDamageKeyOffset, total.Damage);
    }
    AddStatistic(kRoundsFought, 1);
    AddStatistic(kTotalTicks, ticks);
}

void CountWin(int ticks, bool destroyNexus) {
    AddStatistic(kRoundsWon, 1);
    if (destroyNexus) AddStatistic(kNexusesDestroyed, 1);

    const int streak = TheProfile().WinStreak;
    // The default of 0 lets the first streak above zero set the record.
    if (streak > GetStatistic(kBestStreak, 0)) SetStatistic(kBestStreak, streak);
    if (ticks > GetStatistic(kLongestWin, 0)) SetStatistic(kLongestWin, ticks);
    if (ticks < GetStatistic(kShortestWin, ticks)) SetStatistic(kShortestWin, ticks);

    for (const int wins : {a1001, a1002, a1003, a1004, a1005}) AddAchievement(wins);
    for (const int medals : {a1101, a1102, a1103, a1104, a1105, a1106, a1107}) {
        // The leaderboard score is set as the progress itself, not added, so repeated wins at the
        // same score do not pile up.
        SetAchievement(medals, GameData::Instance().LeaderboardScore);
    }
}

// The card limits and the time limit are inclusive. The time goal is in seconds: at 40 ticks to a
// second, a goal of 60 is met by a win at tick 2400 or sooner.
void JudgeManner(const Agent& player, int ticks, bool destroyNexus) {
    AddAchievementIf(a4001, std::ssize(player.Cards) <= Goal(a4001));
    AddAchievementIf(a4002, std::ssize(player.Cards) >= Goal(a4002));
    AddAchievementIf(a4003, destroyNexus);
    AddAchievementIf(a4004, ticks <= SecondsToTicks(Goal(a4004)));
}

void JudgeSurvivors(std::span<Unit* const> units) {
    int survivors = 0;
    int energy = 0;
    for (const Unit* unit : units) {
        // The nexus counts neither as a survivor nor towards the energy, but other buildings of
        // the player count for both.
        if (unit->HasSort(EntitySort::Nexus) || unit->Owner() != GameData::Instance().OracleID) continue;
        ++survivors;
        energy += unit->Int(PropertyKey::UnitCardCost).RawValue();
    }
    AddAchievementIf(a4005, energy >= Goal(a4005));
    // The summed card cost has to equal the deck's capacity exactly, where the check above takes
    // the goal or more.
    AddAchievementIf(a4006, energy == GameConstant::DECK_CAPACITY);
    AddAchievementIf(a4007, survivors == 1);
}

void JudgeFormation(const Agent& player) {
    // The projection goes from a card to the row of the unit that it generates, and the member
    // pointers below then serve as the predicates. With no cards, all three conditions hold.
    const auto unitOf = [](const Card& card) -> const UnitTableData& {
        return GetRow<UnitTableData>(card.Row().Generate);
    };
    AddAchievementIf(a4008, std::ranges::all_of(player.Cards, &UnitTableData::Melee, unitOf));
    AddAchievementIf(a4009, std::ranges::none_of(player.Cards, &UnitTableData::Melee, unitOf));
    AddAchievementIf(a4010, std::ranges::all_of(player.Cards, &UnitTableData::Female, unitOf));
}

}  // namespace

void AnalyzeLadderResult(bool win, bool destroyNexus, std::span<Unit* const> remainUnits) {
    // CurrentBlue is dereferenced unchecked, so a blue agent must still be in place.
    const Agent& player = *BattleQueue::Instance().CurrentBlue();
    const int ticks = BattleClock::Tick();

    CountRound(player, ticks);
    // A lost round has by now added its damage, its head counts and its ticks.
    if (!win) return;

    CountWin(ticks, destroyNexus);
    JudgeManner(player, ticks, destroyNexus);
    JudgeSurvivors(remainUnits);
    JudgeFormation(player);
}

}  // namespace plinth::Analyzer
