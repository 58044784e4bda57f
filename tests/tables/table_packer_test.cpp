/*
 * Packs small sources written out in the tests and checks the rows that come of them, or the
 * message that refuses them. Pack puts a fixed set of statues beside the source under test, so
 * that formations and texts have something to refer to. The results are read from the global
 * tables, which outlive the temporary folder.
 */
#include "apps/tables/table_packer.h"

#include <gmock/gmock.h>

#include "apps/tables/table_checks.h"
#include "base/files.h"
#include "data/rules/share_code.h"
#include "support/temporary_folder.h"

namespace plinth {
namespace {

// The giant covers 2 x 2 cells and the imp falls back on the default of 1; both cost the default
// 4. The imp's {0} stands in the English text only, which the first test expects CheckTexts to
// report.
constexpr std::string_view kStatues = R"(
sheet: UnitTableData
rows: [{Entry: 1, AssetName: giant}, {Entry: 2, AssetName: imp}]
---
sheet: CardTableData
defaults: {Cost: 4, Square: 1}
rows:
  - {Entry: 1001, Generate: 1, Square: 2, Name: {en: Giant, zh: 巨人}}
  - {Entry: 1002, Generate: 2, Name: imp}
---
texts:
  imp: {en: "Imp {0}", zh: 小鬼}
)";

void Pack(std::string_view source) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "statues.yaml", AsBytes(kStatues));
    WriteFile(folder.Path() / "tried.yaml", AsBytes(source));
    PackTables(folder.Path());
}

std::string Lesson(const std::string& frontRows) {
    return "sheet: LessonTableData\nrows:\n  - Formation: '" + frontRows + "  . . . . . .  . . # # . .  . . # # . .'";
}

TEST(TablePacker, FillsInDefaultsTextsAndDrawnFormations) {
    Pack(Lesson("giant + . . . imp  + + imp . . ."));

    const auto& giant = GetRow<CardTableData>(1001);
    EXPECT_EQ(std::pair(giant.Cost, giant.Square), std::pair(4, 2));
    EXPECT_THAT(giant.Name(), testing::AnyOf("Giant", "巨人"));

    const Agent lesson = GameHelper::Base64ToAgent(GetRow<LessonTableData>(0).Base64);
    ASSERT_EQ(lesson.Cards.size(), 3u);
    // Cells are 1.8 apart. The giant's four cells have their middle at x = -3.6, between columns
    // at -4.5 and -2.7, and at z = 2.7, between rows at 3.6 and 1.8. The last imp stands in the
    // third column of the second row.
    EXPECT_LT(Vec3::Distance(lesson.TheDeck.Layout().At(lesson.Cards[0].ID()), {-3.6f, 0, 2.7f}), 1e-5f);
    EXPECT_LT(Vec3::Distance(lesson.TheDeck.Layout().At(lesson.Cards[2].ID()), {-0.9f, 0, 1.8f}), 1e-5f);

    TableFaults faults;
    CheckTexts(faults);
    EXPECT_THAT(faults.lines, testing::Contains("The text \"imp\" has other placeholders in each language"));
}

TEST(TablePacker, KeepsTheGlossaryAndTheNamesOfStatuesAndKeepersWhole) {
    Pack("words: [小鬼]\n---\nsheet: NicknameTableData\nrows: [{Entry: 1, Name: Old Captain}]");
    std::vector<std::string> words;
    // The match below is exact, so a word listed twice would fail it as well as a missing one.
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<WordTableData>()) words.push_back(row.Word);
    // The imp's name is a text of its own, whose Chinese is the same as the glossary's word.
    EXPECT_THAT(words, testing::UnorderedElementsAre("小鬼", "巨人", "Old Captain"));
}

TEST(TablePacker, RefusesASourceByFileAndLine) {
    // Lines count from 1, and a duplicate is blamed on its second appearance. The formation with a
    // lone imp is refused because it costs 4, where the three statues of the first test make 12.
    const std::pair<std::string, const char*> cases[] = {
        {"sheet: Nonsense", "tried.yaml:1: there is no sheet"},
        {"sheet: TipTableData\nrows:\n  - {Colour: 1}", "tried.yaml:3: TipTableData has no column Colour"},
        {"sheet: TipTableData\nrows:\n  - {Entry: one}", "tried.yaml:3:"},
        {"sheet: TipTableData\nrows:\n  - {Entry: 1}\n  - {Entry: 1}", "tried.yaml:4: this entry is there already"},
        {"texts:\n  a: {en: A}", "tried.yaml:2: a text has just en and zh"},
        {"texts:\n  imp: {en: A, zh: B}", "tried.yaml:2: the text imp is there already"},
        {Lesson("troll . . . . .  . . . . . ."), "tried.yaml:3: there is no statue troll"},
        {Lesson("imp imp . . . giant  . . . . . ."), "does not fit"},
        {Lesson("giant + . . . imp  + imp . . . ."), "+ and # mark"},
        {Lesson("imp . . . . .  . . . . . ."), "costs 12 energy"},
        {"words: [\" 巨人\"]", "tried.yaml:1: a word is a text without blanks at its ends"},
        {"words:\n  - 小鬼\n  - 小鬼", "tried.yaml:3: the word 小鬼 is there already"},
        {"words:\n  - 小鬼\n  - 大鬼", "tried.yaml:3: no Chinese text uses the word 大鬼"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&text = source] { Pack(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace plinth
