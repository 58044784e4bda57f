/*
 * Builds a full set of game tables in memory and hands it to the parser in one go. Four writers,
 * for cards, rewards, opponents and texts, append their sheets to one ByteWriter, either from a
 * written-out list or through WriteRows, which makes one row per number. Sheets refer to each
 * other by number: the shop, the grades and the lesson name cards, and the grades name themes, so
 * a changed entry must be followed through them.
 */
#include "core/tables/local_text.h"
#include "core/tables/rows.h"
#include "core/tables/table_file.h"
#include "data/rules/share_code.h"
#include "data/small_game/small_game.h"

namespace plinth::test {
namespace {

using TableFile::WriteSheet;

/// Writes a sheet of the rows that `makeRow` gives for the numbers from `first` to `last`.
void WriteRows(ByteWriter& out, int first, int last, auto makeRow) {
    // The row type is whatever makeRow returns, so the lambda alone decides which sheet is
    // written. Both ends count: 1 to 25 gives 25 rows, and a last below first gives an empty
    // sheet.
    std::vector<decltype(makeRow(first))> rows;
    for (int number = first; number <= last; ++number) rows.push_back(makeRow(number));
    WriteSheet(out, rows);
}

CardTableData CardRow(int entry, int cost, CardRole role, int priority, int column, int row, int shield, int cover) {
    return {.Entry = entry,
            .Cost = cost,
            .Generate = 1,
            .Square = cost == 4 ? 2 : 1,
            .Role = role,
            .Beta = entry == kBetaCard,
            .PlacePriority = priority,
            .PlaceColumn = column,
            .PlaceRow = row,
            .PlaceShield = shield,
            .PlaceCover = cover};
}

void WriteCards(ByteWriter& out) {
    using enum CardRole;
    using enum kCardQuality;
    WriteSheet<CardTableData>(
        out, {CardRow(kGiant, 4, Tank, 100, 0, 0, 100, 0), CardRow(kKnight, 3, Warrior, 50, 1, 0, 50, 1),
              CardRow(kArcher, 2, Shooter, 20, 0, 2, 0, 3), CardRow(kMage, 2, Mage, 10, 0, 3, 0, 2),
              CardRow(kSpearman, 1, Warrior, 40, 0, 1, 0, 1), CardRow(kThief, 1, Assassin, 30, 0, 4, 0, 0),
              CardRow(kPriest, 3, Mage, 5, 0, 2, 0, 2), CardRow(kBetaCard, 1, Assassin, 0, 0, 0, 0, 0)});
    WriteSheet<UnitTableData>(out, {{.Entry = 1, .Health = 1000, .Damage = 50}});

    // A level adds 10%, and a star is worth ten levels and allows five more.
    WriteRows(out, 1, 5, [](int star) { return CardStarTableData{star, 5 * star, 1.1f, 10 * (star - 1), star}; });
    // These rows end at 26, one past the 25 that 5 * star reaches at five stars. Level 26 holds
    // 250 and 130.
    WriteRows(out, 1, 26, [](int level) { return CardLevelTableData{level, 10 * (level - 1), 0, 5 * level}; });
    // There is no orange health aura.
    WriteSheet<CardExtraTableData>(out, {{1001, Blue, CardExtraType::AttackAura, 0, 10},
                                         {1002, Blue, CardExtraType::HealthAura, 0, 10, "Band", "SmallBand"},
                                         {1003, Orange, CardExtraType::AttackAura, 0, 30}});
}

// The streak rows below come in pairs, since halving drops the remainder: 14 and 15 both fall into
// slot 7 and become 70 and 71. Running from 6 to 25 thus fills slots 3 to 12 with two prizes each.
void WriteRewards(ByteWriter& out) {
    WriteSheet<BoxTableData>(
        out, {{.Entry = BoxEntry::Small, .OpenTime = 3700, .Statues = 3, .Config = 1, .Gems = 2},
              {.Entry = BoxEntry::Big, .Statues = 12, .Config = 2, .Blue = 2, .Orange = 1, .UsableOrange = true},
              {.Entry = BoxEntry::Free, .Statues = 1, .RandomQuality = true, .Gems = 5}});
    WriteRows(out, 1, 25, [](int grade) { return BoxConfig01TableData{{grade, grade, 10 * grade}}; });
    WriteRows(out, 1, 25, [](int grade) { return BoxConfig02TableData{{grade, 24, 100}}; });

    // The prizes of a streak of 7 are 70 and 71.
    WriteRows(out, 6, 25, [](int n) { return StreakTableData{.Entry = n / 2 * 10 + n % 2, .Slot = n / 2}; });
    WriteSheet<ShopTableData>(out, {{1, "", ItemType::Card, kThief},
                                    {2, "", ItemType::Card, kPriest},
                                    {3, "", ItemType::Card, kBetaCard},
                                    {4, "", ItemType::Box, BoxEntry::Big}});
    // 2001 is complete at 5, 2002 at 10, and so on.
    WriteRows(out, 1, 5, [](int n) { return AchievementTableData{.Entry = 2000 + n, .MaxValue = 5 * n}; });
}

void WriteOpponents(ByteWriter& out) {
    WriteRows(out, 1, 25, [](int grade) {
        return LadderTableData{.Entry = grade,
                               .KeeperNumber = 3,
                               .KeeperMinLevel = 10,
                               .KeeperMaxLevel = 20,
                               .Newbie = grade == 1,
                               .CardUnlock = grade == 7 ? kThief : 0,
                               .Theme = grade <= 20 ? 1 : 2,
                               .WinScore = 30};
    });
    // The grades above name theme 1 up to grade 20 and theme 2 from 21 on, so both need a row
    // here.
    WriteRows(out, 1, 2, [](int theme) { return ThemeTableData{.Entry = theme}; });
    WriteSheet<NicknameTableData>(out, {{1, "Flint"}, {2, "Wren"}});

    // Its ids are those that renumbering hands out, in the other order.
    Agent lesson{.Cards = {MakeCard(kKnight, -1), MakeCard(kArcher, 0)}};
    // The deck refers to cards by id, so -1 places the knight and 0 the archer. Both must be in
    // before the agent is encoded below, as the lesson stores only the resulting text.
    lesson.TheDeck.AddCard(-1, {2.7f, 0, 3.6f});
    lesson.TheDeck.AddCard(0, {-0.9f, 0, 0});
    WriteSheet<LessonTableData>(out, {{1, GameHelper::AgentToBase64(lesson), {kKnight}}});
}

void WriteTexts(ByteWriter& out) {
    std::vector<LocalizationTableData> texts;
    // The size before the push serves as the number, so texts count from 0 in the order of the
    // calls.
    const auto add = [&](std::string_view key, const char* text) {
        texts.push_back({static_cast<int>(texts.size()), std::string(key), false, text, text});
    };
    add(LocalText::HINT_CANT_SWALLOW_SELF.key, "Not itself");
    add(LocalText::HINT_STATUES_LEVEL_MAX.key, "Highest level");
    add(LocalText::HINT_GEM_NOT_ENOUGH.key, "Too few gems");
    add(LocalText::ERROR_STATUES_UNLOCK_DUPLICATED.key, "Unlocked twice: ");
    add(LocalText::ERROR_STATUES_ID_DUPLICATED.key, "Taken");
    add("three", "{0}/{1}/{2}");
    WriteSheet(out, texts);
}

}  // namespace

void LoadSmallTables() {
    ByteWriter out;
    for (const auto write : {WriteCards, WriteRewards, WriteOpponents, WriteTexts}) write(out);
    // A failed assertion leaves only this function, and the caller runs on with the test marked as
    // failed.
    ASSERT_TRUE(TableDataManager::Parse(out.View()));
}

}  // namespace plinth::test
