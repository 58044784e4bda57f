/*
 * Checks the tables behind cards, growth, the ladder and rewards, one function for each group, all
 * reporting to the same TableFaults. Two kinds of rule recur: ExpectRows asks that a run of
 * entries has no gap, and ExpectRow that an entry named in one table exists in another. AnyRow
 * searches a whole table, which lets a card be compared with all the others. The tables must be
 * loaded first.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "apps/tables/table_checks.h"
#include "core/settings/game_constant.h"

namespace plinth {
namespace {

using namespace GameConstant;
using TableDataManager::GetRawDataTable;

constexpr int kMaxKeepers = 4;
// The largest value of one byte. CheckGrowth accepts it, while CheckLadder stays below it.
constexpr int kMaxShareCodeLevel = 255;
constexpr double kMaxCardPower = 1e7;

// A table yields pairs of entry and row, and the predicate gets the row alone. An empty table
// gives false.
template <class Row>
bool AnyRow(auto predicate) {
    return std::ranges::any_of(GetRawDataTable<Row>(), [&](const auto& entry) { return predicate(entry.second); });
}

// Both ends are included, and each missing row is reported by its number.
template <class Row>
void ExpectRows(TableFaults& faults, int first, int last) {
    for (int entry = first; entry <= last; ++entry) {
        faults.Expect(FindRow<Row>(entry), std::string(Row::kSheet) + " lacks the row " + std::to_string(entry));
    }
}

// No column marks a starting card. It is one that no grade unlocks and the shop does not sell, so
// a change to either table can change the answer.
bool IsStartingCard(int entry) {
    return !AnyRow<LadderTableData>([&](const auto& grade) { return grade.CardUnlock == entry; }) &&
           !AnyRow<ShopTableData>(
               [&](const auto& goods) { return goods.GoodsType == ItemType::Card && goods.GoodsValue == entry; });
}

void CheckCard(TableFaults& faults, const CardTableData& card) {
    faults.Expect(card, card.Cost >= CARD_COST_MIN && card.Cost <= CARD_COST_MAX, "a cost is 1 to 4");
    // The equality works both ways: a card of cost 4 on one tile fails, and so does one of cost 3
    // on 2 x 2.
    faults.Expect(card, card.Square == (card.Cost == CARD_COST_MAX ? 2 : 1), "exactly the cards of cost 4 are 2 x 2");
    faults.Expect(card, card.Role >= CardRole::Tank && card.Role <= CardRole::Mage, "a role is 1 to 5");
    faults.Expect(card, card.AttributeStars.size() == 4, "a card has four ratings");

    // A higher PlacePriority goes first and a tie is a fault, so a 2 x 2 card at 10 needs all
    // smaller cards below 10. A 1 x 1 card passes unless some Square is below 1.
    const auto placedNoLater = [&](const auto& other) {
        return other.Square < card.Square && other.PlacePriority >= card.PlacePriority;
    };
    faults.Expect(card, !AnyRow<CardTableData>(placedNoLater), "2 x 2 cards are placed first");
    // Leaves out the card itself by address and not by name, so two rows with the same name are
    // both reported. Otherwise the fault falls on the shorter name: elf fails beside darkelf.
    const auto containsName = [&](const auto& other) {
        return &other != &card && other.Statue.find(card.Statue) != std::string::npos;
    };
    faults.Expect(card, !AnyRow<CardTableData>(containsName), "no statue's name contains another");
}

void CheckCards(TableFaults& faults) {
    ExpectRows<CardTableData>(faults, CARD_ENTRY_MIN, CARD_ENTRY_MAX);
    for (int cost = CARD_COST_MIN; cost <= CARD_COST_MAX; ++cost) {
        // Beta cards do not count, so a cost that only they have is a fault.
        faults.Expect(AnyRow<CardTableData>([&](const auto& card) { return card.Cost == cost && !card.Beta; }),
                      "There is no card of cost " + std::to_string(cost));
    }

    std::vector<int> startingSquares;
    int startingCost = 0;
    for (const auto& [entry, card] : GetRawDataTable<CardTableData>()) {
        CheckCard(faults, card);
        // Once five are found the size test spares the search through two tables, while CheckCard
        // still runs for the remaining cards.
        if (startingSquares.size() < 5 && IsStartingCard(entry)) {
            startingSquares.push_back(card.Square);
            startingCost += card.Cost;
        }
    }
    // The order counts as well: the 2 x 2 card has to be the first of the five. A 4 followed by 3,
    // 2, 2 and 1 makes the 12.
    faults.Expect(startingSquares == std::vector{2, 1, 1, 1, 1} && startingCost == DECK_CAPACITY,
                  "The first five starting cards are one 2 x 2 and four 1 x 1, costing 12 together");
}

void CheckGrowth(TableFaults& faults) {
    ExpectRows<CardStarTableData>(faults, CARD_STAR_MIN, CARD_STAR_MAX);
    int highestLevel = 0;
    for (const auto& [entry, star] : GetRawDataTable<CardStarTableData>()) {
        // The largest exponent a card of this star can reach: a MaxLevel of 20 and a
        // PowerStartExponent of 10 give 30.
        const int topExponent = star.MaxLevel + star.PowerStartExponent;
        faults.Expect(star, star.PowerBaseNumber > 1 && star.ExpFactor > 0, "levels add power and cost experience");
        faults.Expect(star, topExponent <= kMaxShareCodeLevel, "a formation's levels fit a byte");
        // Takes the worst case, the dearest card at its highest level. The limit of ten million is
        // far below 2'147'483'647, the most a signed 32-bit number holds.
        faults.Expect(star, CARD_COST_MAX * POWER_UNIT * std::pow(star.PowerBaseNumber, topExponent) < kMaxCardPower,
                      "no reachable power nears 32 bits");
        highestLevel = std::max(highestLevel, star.MaxLevel);
    }
    // The bar of a card at its highest level still asks what the next would cost.
    ExpectRows<CardLevelTableData>(faults, 1, highestLevel + 1);

    std::set<std::pair<kCardQuality, int>> kinds;
    for (const auto& [entry, aura] : GetRawDataTable<CardExtraTableData>()) {
        faults.Expect(aura, entry >= 1001 && entry <= 1015, "a share code holds the entries 1001 to 1015");
        // The second member of emplace's result is false when the pair was already in the set, so
        // the later of two equal rows is the one reported.
        faults.Expect(aura, kinds.emplace(aura.Quality, aura.ExtraType).second,
                      "one row for each quality and aura type");
    }
    for (const kCardQuality quality : {kCardQuality::Blue, kCardQuality::Orange}) {
        faults.Expect(kinds.contains({quality, 1}) && kinds.contains({quality, 2}),
                      "Blue and orange each have both auras");
    }
}

void CheckLadder(TableFaults& faults) {
    ExpectRows<LadderTableData>(faults, 1, GRADE_MAX);
    for (const auto& [entry, grade] : GetRawDataTable<LadderTableData>()) {
        faults.Expect(grade, grade.KeeperNumber >= 1 && grade.KeeperNumber <= kMaxKeepers,
                      "a grade has 1 to 4 keepers");
        // Strictly below 255, so 254 passes and 255 fails. A grade whose keepers all have one
        // level is allowed.
        faults.Expect(grade, grade.KeeperMinLevel <= grade.KeeperMaxLevel && grade.KeeperMaxLevel < kMaxShareCodeLevel,
                      "the keepers' levels rise, and fit a byte");
        faults.ExpectRow<ThemeTableData>(grade, grade.Theme);
        faults.ExpectRow<BoxTableData>(grade, grade.BoxGained);
        // Zero means that the grade unlocks nothing, and the rules below are only about unlocks.
        if (grade.CardUnlock == 0) continue;

        faults.ExpectRow<CardTableData>(grade, grade.CardUnlock);
        const auto* next = FindRow<LadderTableData>(entry + 1);
        // Looks one grade ahead, so unlocks on grades 4 and 5 are reported once, at 4. The last
        // grade has no next and passes.
        faults.Expect(grade, !next || next->CardUnlock == 0, "the map has no room for unlocks on neighbouring grades");
    }
}

void CheckRewards(TableFaults& faults) {
    ExpectRows<BoxTableData>(faults, 1001, 1003);
    ExpectRows<BoxConfig01TableData>(faults, 1, GRADE_MAX);
    ExpectRows<BoxConfig02TableData>(faults, 1, GRADE_MAX);
    ExpectRows<BoxConfig03TableData>(faults, 1, GRADE_MAX);
    ExpectRows<BoxConfig04TableData>(faults, 1, GRADE_MAX);

    // Streaks of 1 and 2 need no prize. From 3 up to WIN_STREAK_MAX, at least one row must have
    // that length as its Slot.
    for (int length = 3; length <= WIN_STREAK_MAX; ++length) {
        faults.Expect(AnyRow<StreakTableData>([&](const auto& prize) { return prize.Slot == length; }),
                      "There is no prize for a streak of " + std::to_string(length));
    }
    for (const auto& [entry, prize] : GetRawDataTable<StreakTableData>()) {
        // A card prize points to the aura sheet, CardExtraTableData, unlike the shop's card goods
        // below, which point to CardTableData.
        if (prize.PrizeType == ItemType::Card) faults.ExpectRow<CardExtraTableData>(prize, prize.PrizeEntry);
        if (prize.PrizeType == ItemType::Box) faults.ExpectRow<BoxTableData>(prize, prize.PrizeEntry);
    }
    for (const auto& [entry, goods] : GetRawDataTable<ShopTableData>()) {
        if (goods.GoodsType == ItemType::Card) faults.ExpectRow<CardTableData>(goods, goods.GoodsValue);
        if (goods.GoodsType == ItemType::Box) faults.ExpectRow<BoxTableData>(goods, goods.GoodsValue);
    }

    // Four separate runs, 27 rows in all. The numbers between them may be missing.
    for (const auto& [first, last] : {std::pair{1001, 1005}, {1101, 1107}, {2001, 2005}, {4001, 4010}}) {
        ExpectRows<AchievementTableData>(faults, first, last);
    }
    for (const auto& [entry, achievement] : GetRawDataTable<AchievementTableData>()) {
        faults.Expect(achievement, achievement.MaxValue > 0, "an achievement has a goal");
        // Zero stands for no box here, and for no following achievement in Next.
        if (achievement.BoxGained != 0) faults.ExpectRow<BoxTableData>(achievement, achievement.BoxGained);
        if (achievement.Next != 0) faults.ExpectRow<AchievementTableData>(achievement, achievement.Next);
    }
}

}  // namespace

void CheckProgressTables(TableFaults& faults) {
    CheckCards(faults);
    CheckGrowth(faults);
    CheckLadder(faults);
    CheckRewards(faults);

    faults.Expect(!GetRawDataTable<NicknameTableData>().empty(), "Generated opponents need nicknames");
    faults.Expect(!GetRawDataTable<TipTableData>().empty(), "The loading screen needs a tip");
    for (const auto& [entry, lesson] : GetRawDataTable<LessonTableData>()) {
        // A lesson can name several cards, and each of them must exist.
        for (const int lead : lesson.Lead) faults.ExpectRow<CardTableData>(lesson, lead);
    }
}

}  // namespace plinth
