#include <algorithm>

#include "core/notifications/notification_queue.h"
#include "core/tables/local_text.h"
#include "data/rules/collection_rules.h"
#include "data/rules/game_request.h"
#include "engine/ui/text.h"
#include "front/home/tutorial_page.h"
#include "front/home/unit_statue_unlocked.h"
#include "play/fixture/play_test.h"
#include "screen/framework/mono_popup_root.h"

namespace plinth {
namespace {

class HomeTest : public PlayTest {
protected:
    void ReadTutorial(int steps, const std::string& picture) {
        for (int step = 1; step <= steps; ++step) {
            game->Wait(1.5f);
            if (step == steps) game->Screenshot(picture);
            game->Tap("TutorialPage");
        }
    }

    void LaunchPastTheTutorial() {
        Launch();
        MonoPopupRoot::Instance().PopSubPanel();
        game->Wait(0.5f);
    }
};

class HomeInEachLanguage : public HomeTest, public testing::WithParamInterface<kLanguage> {};
INSTANTIATE_TEST_SUITE_P(, HomeInEachLanguage, testing::Values(kLanguage::English, kLanguage::Chinese));

TEST_P(HomeInEachLanguage, TeachesEachModeOnceAndOpensTheHandbook) {
    const std::string language = GetParam() == kLanguage::English ? "-en" : "-zh";
    Launch(GetParam());
    game->Tap("TutorialPage");  // Too soon to count.
    ReadTutorial(4, "tutorial-home" + language);
    EXPECT_EQ(TheProfile().Tutorial, TutorialPage::CHESSBOARD_CHAPTER);

    GameRequest::GiveSpecifiedCards(1001, kCardQuality::Orange, 1);
    GameRequest::GiveSpecifiedCards(1010, kCardQuality::Blue, 1);
    game->Wait(1);
    game->Screenshot("home" + language);
    game->Tap("ClickTip");
    ReadTutorial(3, "tutorial-formation" + language);
    game->Screenshot("formation" + language);

    Launch();
    EXPECT_EQ(TheProfile().Tutorial, TutorialPage::END_CHAPTER);
    game->Tap("Handbook");
    game->Wait(0.4f);
    game->Screenshot("handbook" + language);
    game->Tap("StatueTauren");
    game->Wait(1);
    game->Screenshot("statue" + language);
    EXPECT_EQ(game->Get<engine::Text>("UnlockedCardPopup/Title").String(), GetRow<CardTableData>(1002).Name());
}

TEST_F(HomeTest, GainedGemsFlyInWithAClickForEveryFourthSpark) {
    LaunchPastTheTutorial();
    game->heard.clear();
    const int gems = TheProfile().Gem() + 100;
    GameData::Instance().GemValues.push({gems, false});
    game->Wait(3);

    EXPECT_EQ(std::ranges::count(game->heard, "ui_click.wav"), 10);
    EXPECT_EQ(game->Get<engine::Text>("PlayerGem").String(), std::to_string(gems));
}

TEST_F(HomeTest, QueuedPopupsComeOneAtATimeAlsoBehindOneThatCannotOpen) {
    LaunchPastTheTutorial();
    game->Tap("Deck2");
    NotificationQueue& queue = NotificationQueue::Instance();
    queue.Push(NotificationName::NotifyLeaderboardPopup);
    queue.Push(NotificationName::NotifyUnlockedCard, 1002);
    queue.Push(NotificationName::NotifyUnlockedCard, 1003);

    for (const int waiting : {1, 0}) {
        game->Wait(0.5f);
        EXPECT_EQ(queue.Count(), waiting);
        game->Tap("UnlockedCardPopup/Confirm");
    }
}

TEST_F(HomeTest, AStatueIsPaidForOnceHoweverOftenItsButtonIsTapped) {
    LaunchPastTheTutorial();
    TheProfile().AddGem(1000);
    const int gems = TheProfile().Gem();
    const auto& goods = GetRow<ShopTableData>(1);
    OpenPopup<UnitStatueUnlocked>(AssetName::UnlockedCardPopup, [&](auto& popup) { popup.ConfirmBuy(goods); });
    game->Wait(0.5f);
    NotificationQueue::Instance().Push(NotificationName::NotifyMusic);
    NotificationQueue::Instance().Pop();  // Blocks the queue, so that the new statue's popup does not cover the button.
    game->Screenshot("statue-for-sale");
    for (int tap = 0; tap < 3; ++tap) game->Tap("Confirm");
    game->Wait(0.5f);

    EXPECT_TRUE(TheProfile().IsUnlocked(goods.GoodsValue));
    EXPECT_EQ(TheProfile().Gem(), gems - goods.Price);
}

}  // namespace

}  // namespace plinth
