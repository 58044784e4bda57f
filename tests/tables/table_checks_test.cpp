/*
 * Runs the table checks on the game's own tables, first as they are and then with one thing spoilt
 * at a time. The tables are global: PackTables loads them, a case edits the loaded rows in place,
 * and Faults gathers what the checks then report. Parsing the packed bytes again before each case
 * undoes the last edit, so the cases do not depend on their order.
 */
#include "apps/tables/table_checks.h"

#include <gmock/gmock.h>

#include "apps/tables/table_packer.h"

namespace plinth {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The loaded sheet, to be spoilt.
template <class Row>
OrderedMap<int, Row>& Sheet() {
    // The cast reaches the very rows that the checks read, so an edit stays in force until the
    // tables are loaded again.
    return const_cast<OrderedMap<int, Row>&>(TableDataManager::GetRawDataTable<Row>());
}

CardTableData& Statue(int entry) { return Sheet<CardTableData>().At(entry); }
UnitTableData& Troop(int entry) { return Sheet<UnitTableData>().At(entry); }
LadderTableData& Grade(int entry) { return Sheet<LadderTableData>().At(entry); }

std::vector<std::string> Faults() {
    TableFaults faults;
    CheckBattleTables(faults);
    CheckProgressTables(faults);
    CheckTexts(faults);
    return faults.lines;
}

TEST(TableChecks, PassTheGamesTablesAndNameWhatSpoilsThem) {
    // Being constexpr, these can be used in the lambdas below without a capture, which would rule
    // out their conversion to plain function pointers.
    constexpr int kOgre = 1001;
    constexpr int kArcher = 1010;
    const Bytes sound = PackTables(PLINTH_TABLES);
    // Stops here if the untouched tables have faults, since a case could then find its message
    // without its edit having caused it.
    ASSERT_THAT(Faults(), testing::IsEmpty());

    // Each pair holds a part of the expected fault line and the edit that has to bring it out.
    const std::pair<const char*, void (*)()> cases[] = {
        {"the nexus", [] { Troop(100).Sort = {"Ground"}; }},
        {"UnitTableData 1010: every troop targets Ground", [] { Troop(kArcher).Targets = {"Air"}; }},
        {"has to move", [] { Troop(kOgre).MovementSpeed = "VerySlow"; }},
        {"each of them hurts", [] { Troop(kOgre).Damage = 0; }},
        {"ceiling of a lob", [] { Troop(kArcher).Height = 8; }},
        {"never arrives", [] { Troop(kArcher).ProjectileTrack = ProjectileTrack::Ray; }},
        {"ProjectileTableData has no row 7", [] { Troop(kArcher).Projectile = 7; }},
        {"a lift is above 0", [] { Sheet<AbilityTableData>().At(2034).Param1 = "0.3"; }},
        {"AbilityTableData 2002: an attack is slowed by less",
         [] { Sheet<AbilityTableData>().At(2002).Param2 = "100"; }},
        {"AbilityTableData 2001: an attack is slowed by less",
         [] { Sheet<AbilityTableData>().At(2001).Param3 = "-120"; }},
        {"UnitTableData has no row 7", [] { Statue(kOgre).Generate = 7; }},
        {"CardTableData lacks the row 1018", [] { Sheet<CardTableData>().Remove(1018); }},
        {"cost 4 are 2 x 2", [] { Statue(kOgre).Square = 1; }},
        {"placed first", [] { Statue(kArcher).PlacePriority = 1000; }},
        {"no card of cost 1",
         [] {
             // Sets Beta on the cards of cost 1 and clears it on the others, so a beta card does
             // not count as one of cost 1.
             for (auto& [entry, card] : Sheet<CardTableData>()) card.Beta = card.Cost == 1;
         }},
        {"first five starting cards", [] { Grade(25).CardUnlock = kOgre; }},
        {"nears 32 bits", [] { Sheet<CardStarTableData>().At(5).PowerBaseNumber = 1.5f; }},
        {"CardLevelTableData lacks the row 2", [] { Sheet<CardLevelTableData>().Remove(2); }},
        {"one row for each quality", [] { Sheet<CardExtraTableData>().At(1002).ExtraType = 1; }},
        {"1 to 4 keepers", [] { Grade(3).KeeperNumber = 0; }},
        {"ThemeTableData has no row 9", [] { Grade(3).Theme = 9; }},
        {"BoxConfig03TableData lacks the row 25", [] { Sheet<BoxConfig03TableData>().Remove(25); }},
        {"no prize for a streak of 3", [] { Sheet<StreakTableData>().Clear(); }},
        {"AchievementTableData lacks the row 4010", [] { Sheet<AchievementTableData>().Remove(4010); }},
        {"nicknames", [] { Sheet<NicknameTableData>().Clear(); }},
        {"The text \"nonsense\" is missing", [] { Statue(kOgre).Name.key = "nonsense"; }},
    };
    for (const auto& [fault, spoil] : cases) {
        ASSERT_TRUE(TableDataManager::Parse(sound));
        spoil();
        // Contains, not an exact list, because one edit may break several rules at once.
        EXPECT_THAT(Faults(), Contains(HasSubstr(fault)));
    }
}

TEST(TableChecks, NameTheAssetsThatTheContentLacks) {
    // Packs anew, because the last case above leaves its spoilt row in the global tables.
    PackTables(PLINTH_TABLES);
    TableFaults faults;
    // The lookups say yes to all names but one each, so exactly two faults are due, the sprite's
    // before the asset's.
    CheckAssets(faults, {.hasAsset = [](auto, auto name) { return name != "Beach.png"; },
                         .hasSprite = [](auto, auto sprite) { return sprite != "StatueOgre"; }});
    EXPECT_THAT(faults.lines, testing::ElementsAre(HasSubstr("has no StatueOgre"), HasSubstr("has no Beach.png")));
}

}  // namespace
}  // namespace plinth
