/*
 * Plays the ladder menu: choosing a keeper, starting a duel or a series, and what a grade brings
 * with it. The tests set the grade and the beaten keepers in the profile before opening the panel,
 * then read the battle queue to see which battle was set up.
 */
#include "battle/core/battle_queue.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "core/tables/presentation_rows.h"
#include "front/menus/grade_map.h"
#include "play/fixture/menu_test.h"

namespace plinth {
namespace {

using LadderTest = MenuTest;
using LadderInEachLanguage = MenuInEachLanguage;
INSTANTIATE_TEST_SUITE_P(, LadderInEachLanguage, kBothLanguages);

/// Moves the player to the first grade that has several keepers and promises stars.
const LadderTableData& ClimbToAStarMark() {
    // The loop variable is a reference into the profile, so the climb itself changes the player's
    // grade. It starts from the current grade and has no upper end, so the table must hold a
    // matching row from there on. More than two keepers guarantees that Keeper2 exists.
    for (int& grade = TheProfile().Grade;; ++grade)
        if (const auto& row = GetRow<LadderTableData>(grade); row.KeeperNumber > 2 && row.StarMark > 0) return row;
}

TEST_P(LadderInEachLanguage, ExplainsItsStarsAndStartsADuelWithTheChosenKeeper) {
    const LadderTableData& grade = ClimbToAStarMark();
    // Bit n marks keeper n as beaten, counted from zero: 0b10 is Keeper1 alone.
    TheProfile().GradeGates = 0b10;
    Open("GameModesPanel/Ladder");
    EXPECT_FALSE(game->Sees("Keeper0/Passed"));
    EXPECT_TRUE(game->Sees("Keeper1/Passed"));
    game->Tap("Keeper2");
    game->Wait(1);
    Screenshot("ladder");

    // The tooltip lasts as long as the press, so it is read before the release.
    game->Press(game->Centre(game->Get<GradeMap>("Map").Cell(grade.Entry).Get("Stars")));
    game->Wait(0.3f);
    EXPECT_EQ(TextOf("IconTips/Content"), LocalText::CAN_GET_N_STAR_STATUE(grade.StarMark));
    Screenshot("ladder-stars");
    game->Release();
    EXPECT_FALSE(game->Sees("IconTips"));

    game->Tap("SoloButton");
    EXPECT_TRUE(BattleQueue::Instance().IsDuel());
    EXPECT_EQ(BattleQueue::Instance().CurrentRed()->KeeperIndex, 2);
}

TEST_F(LadderTest, ASeriesQueuesEveryKeeperFromTheFirstBeatenOrNot) {
    const LadderTableData& grade = ClimbToAStarMark();
    // The first keeper is already beaten, yet the series must still begin with it.
    TheProfile().GradeGates = 0b1;
    Open("GameModesPanel/Ladder");
    game->Tap("BatchButton");
    EXPECT_EQ(BattleQueue::Instance().OpenedRedCount(), grade.KeeperNumber);
    EXPECT_EQ(BattleQueue::Instance().CurrentRed()->KeeperIndex, 0);
}

TEST_P(LadderInEachLanguage, AGradeRaisedByTheBackendBringsItsStatuesAndPictureAtOnce) {
    constexpr int kGrade = 10;
    GlobalNetwork::Instance()->UpdateUserData(Backend_Grade, std::to_string(kGrade));
    game->Frames(3);
    // The backend's grade takes effect at the next launch, not in the running game.
    ASSERT_EQ(TheProfile().Grade, 1);
    const std::string picture = GetRow<ThemeTableData>(GetRow<LadderTableData>(kGrade).Theme).Mini;
    const std::string firstPicture = GetRow<ThemeTableData>(GetRow<LadderTableData>(1).Theme).Mini;
    // If both grades had the same picture, the checks on MiniTheme below would contradict each
    // other.
    ASSERT_NE(picture, firstPicture);

    Launch(GetParam());
    game->Frames(3);
    Screenshot("grade-from-backend");
    EXPECT_EQ(TheProfile().Grade, kGrade);
    for (int grade = 1; grade <= kGrade; ++grade) {
        if (const int card = GetRow<LadderTableData>(grade).CardUnlock; card > 0) {
            EXPECT_TRUE(TheProfile().IsUnlocked(card)) << card;
        }
    }
    EXPECT_TRUE(game->Sees("MiniTheme/" + picture));
    EXPECT_FALSE(game->Sees("MiniTheme/" + firstPicture));
    EXPECT_EQ(TextOf("TopPanel/GradeNumber"), std::to_string(kGrade));
}

TEST_F(LadderTest, AKeeperRememberedFromALargerGradeBecomesTheFirst) {
    // Indices start at zero, so the number of keepers is the first index out of range.
    GameData::Instance().LadderOpponentIndex = GetRow<LadderTableData>(1).KeeperNumber;
    Open("GameModesPanel/Ladder");
    Screenshot("ladder-first-grade");
    EXPECT_EQ(GameData::Instance().LadderOpponentIndex, 0);
}

}  // namespace
}  // namespace plinth
