/*
 * Checks how a game data file is parsed into tables and how texts and asset bundles are looked up
 * afterwards. A file is a run of sheets, each with a name, a flag for array sheets, a row count
 * and the rows. Parse fills tables shared by the whole program and drops their former content, so
 * each parsing test writes its own file first. On a fault it logs, returns false and keeps what it
 * had read up to there.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/settings/game_setting.h"
#include "core/tables/local_text.h"
#include "core/tables/rows.h"
#include "core/tables/table_file.h"
#include "support/log_capture.h"

namespace plinth {
namespace {

using TableDataManager::Parse;
using TableFile::WriteSheet;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::SizeIs;

TEST(GameDataFile, StoresAStreakRowWorthFirst) {
    ByteWriter file;
    file.WriteString("StreakTableData");
    file.WriteBool(false);
    // The leading 1 is the row count. The row itself follows as 7, 1, 3, 2, 0, 50, with its key in
    // second place, so it is found under 1 and not under 7. The stored 2 comes back as
    // ItemType::Gem.
    for (const int value : {1, 7, 1, 3, 2, 0, 50}) file.WriteInt32(value);

    ASSERT_TRUE(Parse(file.View()));
    EXPECT_EQ(GetRow<StreakTableData>(1).Columns(), std::tuple(7, 1, 3, ItemType::Gem, 0, 50));
    EXPECT_THAT([] { GetRow<StreakTableData>(7); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("StreakTableData has no row 7")));
}

TEST(GameDataFile, GroupsAnArraySheetUnderTheRowsThatHaveAnEntry) {
    ByteWriter file;
    // A positive entry opens a group, and rows with 0 or -1 join the group before them. The
    // leading 0 has none to join and forms group 0, 7 takes the two rows behind it, and 5 takes
    // the last.
    WriteSheet<FXTableData>(file, {{0}, {7}, {0}, {-1}, {5}, {0}}, true);

    ASSERT_TRUE(Parse(file.View()));
    EXPECT_THAT(TableDataManager::GetRawDataArrayTable<FXTableData>(),
                ElementsAre(Pair(0, SizeIs(1)), Pair(7, SizeIs(3)), Pair(5, SizeIs(2))));
}

TEST(GameDataFile, StopsAtARepeatedEntryAndKeepsWhatCameBefore) {
    ByteWriter file;
    WriteSheet<NicknameTableData>(file, {{9, "Ada"}, {3, "Bo"}, {3, "Cy"}});
    WriteSheet<TipTableData>(file, {{1}});

    const LogCapture log;
    EXPECT_FALSE(Parse(file.View()));
    EXPECT_THAT(log.lines, SizeIs(1));
    // The rows keep the order of the file, 9 before 3, so the table must not sort by key.
    EXPECT_THAT(TableDataManager::GetRawDataTable<NicknameTableData>(), ElementsAre(Key(9), Key(3)));
    EXPECT_EQ(FindRow<TipTableData>(1), nullptr);

    // An empty file is valid and clears the tables, including what the refused file left behind.
    EXPECT_TRUE(Parse({}));
    EXPECT_EQ(FindRow<NicknameTableData>(9), nullptr);
}

TEST(GameDataFile, CutInsideASheetIsLoggedAndRefused) {
    ByteWriter file;
    // A cut is acceptable only where a sheet ends, and 0 stands for the empty file.
    std::set<std::size_t> sheetEnds{0};
    // This row has filled lists of strings and numbers, so that some cuts fall inside a list,
    // which the default rows below might not provide.
    WriteSheet<UnitTableData>(file, {{.Entry = 9, .Sort = {"Ground", "Nexus"}, .AttackShotpoints = {0.5f}}});
    sheetEnds.insert(file.View().size());
    TableDataSheet::ForEach([&]<class Row> {
        WriteSheet(file, std::vector<Row>(1), Row::kSheet == FXTableData::kSheet);
        sheetEnds.insert(file.View().size());
    });

    for (std::size_t size = 0; size <= file.View().size(); ++size) {
        const LogCapture log;
        const bool whole = sheetEnds.contains(size);
        ASSERT_EQ(Parse(file.View().first(size)), whole) << size;
        ASSERT_EQ(log.lines.empty(), whole) << size;
    }
}

TEST(GameDataFile, RefusesAnUnknownSheetAndImpossibleCounts) {
    const LogCapture log;
    // Only five bytes follow the count, so a count of INT32_MAX has to be refused for lack of data
    // rather than trusted for an allocation.
    for (const auto& [sheet, count] : {std::pair{"Mystery", 1}, {"TipTableData", -1}, {"TipTableData", INT32_MAX}}) {
        ByteWriter file;
        file.WriteString(sheet);
        file.WriteBool(false);
        file.WriteInt32(count);
        file.WriteBytes(Bytes(5));
        EXPECT_FALSE(Parse(file.View())) << sheet << count;
    }
}

TEST(LocalText, FollowsTheLanguageAndKeepsTheFirstOfARepeatedKey) {
    ByteWriter file;
    // The first two rows differ in their entry and share only the text key. Unlike a repeated
    // entry, this does not make Parse fail, and the first text wins.
    WriteSheet<LocalizationTableData>(file, {{1, "sl_word_orange", false, "橙", "Orange"},
                                             {2, "sl_word_orange", false, "柑", "Tangerine"},
                                             {3, "sk_grade_n", false, "{0}段", "Grade {0}"}});
    const LogCapture log;
    ASSERT_TRUE(Parse(file.View()));

    TableDataManager::SetLanguage(kLanguage::Count);
    // A language without a column gives an empty text, as does a key without a row, such as
    // WORD_OK below.
    EXPECT_EQ(LocalText::WORD_ORANGE(), "");
    TableDataManager::SetLanguage(kLanguage::English);
    EXPECT_EQ(LocalText::GRADE_N(3), "Grade 3");
    EXPECT_EQ(LocalText::WORD_OK(), "");
    TableDataManager::SetLanguage(kLanguage::Chinese);
    EXPECT_EQ(LocalText::WORD_ORANGE(), "橙");
}

TEST(GameSetting, ListsABundleForEachGroupAndUnit) {
    EXPECT_THAT(GameSetting::AssetInfoDict(), SizeIs(28));
    EXPECT_EQ(GameSetting::AssetInfoDict().At("bat").AssetBundleUrl, "unitatlas/bat");
    EXPECT_EQ(GameSetting::AssetInfoDict().At("bat").AssetDirectory, "assets/textures/units/bat/");
}

}  // namespace
}  // namespace plinth
