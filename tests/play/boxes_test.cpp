/*
 * Follows reward boxes from the slots, the shop and a promotion through unlocking, paying and
 * opening, and checks the profile as well as the screen. Most tests change the profile directly
 * and then post a notification or run frames, so that the screen catches up before it is read.
 * Time is moved through the game's clock or by setting a box's OpenTimestamp, so no test waits for
 * hours. Tests on BoxesInEachLanguage run once for each language.
 */
#include "core/notifications/notification_queue.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/rules/game_request.h"
#include "engine/ui/text.h"
#include "play/fixture/menu_test.h"

namespace plinth {
namespace {

using BoxesTest = MenuTest;
using BoxesInEachLanguage = MenuInEachLanguage;
INSTANTIATE_TEST_SUITE_P(, BoxesInEachLanguage, kBothLanguages);

/// These take two hours and six, and hold four statues and eight.
void FillTwoSlots() {
    // The slots are emptied first, so the tests can rely on exactly these two boxes. The profile
    // is changed behind the screen's back, hence the notification at the end.
    TheProfile().ClearBox();
    TheProfile().AddBox({.Index = 0, .Entry = BoxEntry::Small, .Level = 1, .Medal = 2});
    TheProfile().AddBox({.Index = 1, .Entry = BoxEntry::Big, .Level = 1});
    Post(NotificationName::NotifyRefreshBoxs);
}

// Expects the closed box to be on screen already. OkButton appears only some time after the tap,
// so it is waited for rather than assumed.
void OpenTheBox(RunningGame& game) {
    game.Tap("Closed/Box");
    game.WaitUntil([&] { return game.Sees("OkButton"); });
    game.Wait(0.5f);
}

TEST_P(BoxesInEachLanguage, ABoxUnlocksComesSoonerForAVideoAndOpensForFree) {
    FillTwoSlots();
    Open("Slot0/Box");
    Screenshot("box-locked");
    Open("OpenButton");
    // Two hours cost 10 gems and the six hours of the big box cost 30, which is 5 gems an hour in
    // both cases.
    EXPECT_EQ(TextOf("OpenCostValue"), "10");
    Screenshot("box-unlocking");

    // The due time is the yardstick for both videos: the skipped one leaves it alone, the one
    // watched to the end brings it 30 minutes closer.
    const Clock::Ticks due = TheProfile().GetBox(0)->OpenTimestamp;
    Open("VideoButton");
    Open("SkipButton");
    EXPECT_EQ(TheProfile().GetBox(0)->OpenTimestamp, due);
    Open("VideoButton");
    game->Wait(1.6f);
    Screenshot("video");
    game->Wait(3.5f);
    Screenshot("video-thanks");
    EXPECT_EQ(TheProfile().GetBox(0)->OpenTimestamp, due - 30 * Clock::kMinute);
    EXPECT_EQ(GameData::Instance().AdsNumber, 1);
    Open("Yes");
    Open("CloseButton");

    // Of the 120 minutes, 30 went to the video, so 90 more make the box due.
    game->TheClock().Advance(90 * Clock::kMinute);
    game->Frames();
    Screenshot("box-due");
    const std::size_t cards = TheProfile().CardDict().size();
    const int gems = TheProfile().Gem();
    Open("Slot0/Ready");
    Open("OpenButton");
    Screenshot("box-shaking");
    OpenTheBox(*game);
    Screenshot("box-opened");
    EXPECT_EQ(TheProfile().CardDict().size(), cards + 4);
    // The gem total can only be checked against the number on the page, because the box decides
    // how many it gives.
    EXPECT_EQ(TheProfile().Gem(), gems + std::stoi(TextOf("GemValue")));

    game->Tap("OkButton");
    game->Wait(3);
    EXPECT_TRUE(game->Sees("Slot0/Empty"));
    EXPECT_EQ(TextOf("PlayerGem"), std::to_string(TheProfile().Gem()));
}

TEST_F(BoxesTest, ASecondBoxOpensOnlyForGems) {
    FillTwoSlots();
    GameRequest::UnlockBox(0);
    // One gem short of the price, to test the boundary; 30 is then just enough.
    TheProfile().SetGem(29);
    Open("Slot1/Box");
    EXPECT_EQ(TextOf("Tips"), LocalText::BOX_OTHER_UNLOCKING());
    EXPECT_EQ(TextOf("OpenCostValue"), "30");
    Open("OpenButton");
    EXPECT_EQ(Hint(), LocalText::HINT_GEM_NOT_ENOUGH());
    Screenshot("box-too-dear");

    TheProfile().SetGem(30);
    Open("OpenButton");
    EXPECT_EQ(TheProfile().GetBox(1), nullptr);
    EXPECT_FALSE(game->Sees("RewardInfoPopup"));
    EXPECT_TRUE(game->Sees("OpenBoxPage"));
}

// The first tap starts the unlocking, which turns the same button into one that spends gems. A
// double tap must not reach that second meaning, so a tap two frames later is ignored although the
// label has changed, and one after a further 0.4 counts.
TEST_F(BoxesTest, ATapThatComesBeforeTheNewLabelCouldBeSeenSpendsNoGems) {
    FillTwoSlots();
    TheProfile().SetGem(100);
    Open("Slot0/Box");
    game->Tap("OpenButton");
    game->Frames(2);
    game->Tap("OpenButton");
    EXPECT_EQ(TextOf("OpenText"), LocalText::BOX_OPEN_DIRECTLY());
    EXPECT_NE(TheProfile().GetBox(0), nullptr);
    EXPECT_EQ(TheProfile().Gem(), 100);

    game->Wait(0.4f);
    game->Tap("OpenButton");
    EXPECT_EQ(TheProfile().GetBox(0), nullptr);
    EXPECT_TRUE(game->Sees("OpenBoxPage"));
}

TEST_F(BoxesTest, ACountdownOfMoreThanADayShowsAllItsHours) {
    FillTwoSlots();
    GameRequest::UnlockBox(0);
    // The extra half second keeps the text at 25:00:00 although some time passes in the frame;
    // without it the display could already read 24:59:59. An hour count that wrapped at a day
    // would read 01.
    TheProfile().GetBox(0)->OpenTimestamp = Clock::Now() + 25 * Clock::kHour + Clock::kSecond / 2;
    game->Frames();
    EXPECT_EQ(TextOf("Slot0/Countdown"), "25:00:00");
}

TEST_P(BoxesInEachLanguage, ABoxsCountdownKeepsItsPlaceAsItsDigitsChange) {
    FillTwoSlots();
    GameRequest::UnlockBox(0);
    const auto showFor = [&](Clock::Ticks left) {
        TheProfile().GetBox(0)->OpenTimestamp = Clock::Now() + left + Clock::kSecond / 2;
        game->Frames();
    };
    // Collects where each colon is drawn. They shift if the digits before them change width, which
    // makes them a measure of whether the text jitters.
    const auto colons = [&](std::string_view path) {
        std::vector<float> pens;
        for (const auto& letter : game->Get<engine::Text>(path).Layout().letters)
            if (letter.character == U':') pens.push_back(letter.pen.x);
        return pens;
    };
    for (const std::string_view path : {"Slot0/Countdown", "ClockPanel/Countdown"}) {
        // The second countdown is inside the popup of the box, so that has to be opened first.
        if (path.starts_with("ClockPanel")) Open("Slot0/Box");
        showFor(Clock::kHour);
        ASSERT_EQ(TextOf(path), "01:00:00");
        const std::vector<float> before = colons(path);
        // Swaps zeros for ones, which are often narrower, while the number of characters stays the
        // same. The positions must match exactly, without a tolerance.
        showFor(Clock::kHour + 11 * Clock::kMinute + 11 * Clock::kSecond);
        ASSERT_EQ(TextOf(path), "01:11:11");
        EXPECT_EQ(colons(path), before) << path;
        Screenshot(path.starts_with("ClockPanel") ? "box-counting-info" : "box-counting");
    }
}

TEST_P(BoxesInEachLanguage, TheShopSellsAStatueOnceAndABoxForItsPrice) {
    const auto& statue = GetRow<ShopTableData>(1);
    const auto& box = GetRow<ShopTableData>(6);
    // Adds the difference, so the total is exactly both prices together. After the two purchases
    // nothing is left, and any gems at the end must be those the box gave.
    TheProfile().AddGem(statue.Price + box.Price - TheProfile().Gem());
    Open("TopPanel/Shop");
    Open("ItemStatues/Item0/PriceButton");
    Open("Confirm");
    while (game->Sees("UnlockedCardPopup")) MonoPopupRoot::Instance().PopSubPanel();
    game->Frames();
    EXPECT_FALSE(game->Sees("ItemStatues/Item0/PriceButton"));
    Screenshot("shop");

    Open("ItemBoxs/Item2/PriceButton");
    Screenshot("shop-box");
    Open("BuyButton");
    EXPECT_FALSE(game->Sees("ShopPopup"));
    OpenTheBox(*game);
    Screenshot("shop-box-opened");
    EXPECT_EQ(game->Get("StatuePanel").Children().size(), 12U);
    EXPECT_EQ(TheProfile().Gem(), game->Sees("GemValue") ? std::stoi(TextOf("GemValue")) : 0);
}

TEST_P(BoxesInEachLanguage, APromotionGivesItsBoxAtOnceAndAnnouncesItsStatue) {
    // A reference, so the loop below raises the grade in the profile itself until it reaches one
    // that unlocks a card.
    int& grade = TheProfile().Grade;
    while (GetRow<LadderTableData>(grade).CardUnlock == 0) ++grade;
    TheProfile().PromotionOwed = grade;
    const std::size_t cards = TheProfile().CardDict().size();
    NotificationQueue::Instance().Push(NotificationName::NotifyLadderUpgrade);
    game->Wait(1);
    // Counted before the box is tapped: the statues are in the profile at once, and the page
    // opened later only shows them. The announcement comes first, so the closed box must not be
    // visible yet.
    const std::size_t gained = TheProfile().CardDict().size() - cards;
    EXPECT_GT(gained, 0U);
    EXPECT_FALSE(game->Sees("Closed/Box"));

    game->Wait(1);
    Open("UnlockedCardPopup/Confirm");
    Screenshot("promotion");
    OpenTheBox(*game);
    Screenshot("promotion-opened");
    EXPECT_EQ(game->Get("StatuePanel").Children().size(), gained);
    game->Tap("OkButton");
    EXPECT_TRUE(MonoPopupRoot::Instance().IsEmpty());
}

TEST_F(BoxesTest, APromotionsBoxOutlivesARunThatEndsBeforeItsPage) {
    const int boxStatues = GetRow<BoxTableData>(GetRow<LadderTableData>(2).BoxGained).Statues;
    // Sets the lowest KeeperNumber bits, for example 0b111 for 3, so that every gate of grade 1 is
    // passed and the next scene load promotes to grade 2.
    TheProfile().GradeGates = (1 << GetRow<LadderTableData>(1).KeeperNumber) - 1;
    Post(NotificationName::NotifySceneLoad, std::string(SceneName::Home));
    game->WaitForScene(SceneName::Loading);
    game->Frames(2);
    ASSERT_EQ(TheProfile().Grade, 2);
    // The promotion has happened but its box has not been given, so this is the count to which the
    // box's statues are added.
    const std::size_t cards = TheProfile().CardDict().size();

    // Cuts the run off during loading. The owed promotion has to survive in the saved profile, be
    // paid out once by this launch, and not be paid again by the next.
    Launch();
    game->WaitUntil([&] { return game->Sees("LadderUpgradePage"); });
    EXPECT_EQ(TheProfile().CardDict().size(), cards + boxStatues);
    EXPECT_EQ(TheProfile().PromotionOwed, 0);
    Launch();
    game->Wait(1);
    EXPECT_FALSE(game->Sees("LadderUpgradePage"));
    EXPECT_EQ(TheProfile().CardDict().size(), cards + boxStatues);
}

}  // namespace
}  // namespace plinth
