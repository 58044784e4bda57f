#include <algorithm>

#include "core/notifications/notification_queue.h"
#include "core/tables/local_text.h"
#include "data/rules/collection_rules.h"
#include "data/rules/game_request.h"
#include "engine/ui/text.h"
#include "front/home/tutorial_page.h"
#include "front/home/unit_statue_unlocked.h"
#include "front/menus/grade_map.h"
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

/// A label's lines, each joined to the next by "|".
std::u32string BrokenLines(engine::Text& text) {
    std::u32string lines;
    float baseline = INFINITY;
    for (const auto& letter : text.Layout().letters) {
        if (std::exchange(baseline, letter.pen.y) != letter.pen.y && !lines.empty()) lines += U'|';
        if (letter.character > U' ') lines += letter.character;
    }
    return lines;
}

/// Whether a line ends inside that word.
bool Splits(std::u32string_view lines, std::u32string_view word) {
    for (std::size_t i = 1; i < word.size(); ++i) {
        const std::u32string broken = std::u32string(word.substr(0, i)) + U'|' + std::u32string(word.substr(i));
        if (lines.find(broken) != std::u32string_view::npos) return true;
    }
    return false;
}

class HomeInEachLanguage : public HomeTest, public testing::WithParamInterface<kLanguage> {};
INSTANTIATE_TEST_SUITE_P(, HomeInEachLanguage, testing::Values(kLanguage::English, kLanguage::Chinese));

TEST_F(HomeTest, ChineseLabelsBreakBetweenWords) {
    Launch(kLanguage::Chinese);
    game->Wait(1.5f);
    const std::u32string welcome = BrokenLines(game->Get<engine::Text>("TutorialPage/Board/Words"));
    EXPECT_NE(welcome.find(U'|'), std::u32string::npos);
    for (const std::u32string_view word : {U"军队", U"雕像", U"棋盘"})
        EXPECT_FALSE(Splits(welcome, word)) << testing::PrintToString(welcome);

    game->Screenshot("tutorial-words-zh");
    MonoPopupRoot::Instance().PopSubPanel();
    game->Wait(0.5f);
    game->Tap("GameModesPanel/Ladder");
    game->Wait(0.4f);
    const std::string guard = GetRow<CardTableData>(1005).Name();
    int seen = 0;
    for (auto* reward : game->Get("Map").FindAll<LadderReward>()) {
        auto& desc = reward->Object().Get<engine::Text>("Desc");
        if (desc.String() != LocalText::UNLOCK_STATUES(guard)) continue;
        ++seen;
        const std::u32string lines = BrokenLines(desc);
        EXPECT_NE(lines.find(U'|'), std::u32string::npos);
        for (const std::u32string_view word : {U"解锁", U"皇家", U"卫士"})
            EXPECT_FALSE(Splits(lines, word)) << testing::PrintToString(lines);
    }
    EXPECT_EQ(seen, 1);
}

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
