/*
 * Plays one new profile through a chain of chapters in a single test, from the first launch to a
 * relaunch on the saved data. The order of the chapters matters, as later ones lean on what
 * earlier ones left behind: slot 0 must hold a box once the matches are done, and the streak of 3
 * is checked again after the replay. Chapters typically note counts from the profile, tap through
 * the pages and compare the profile afterwards. Battles report through a notification that fills
 * _result, which WatchBattle clears, waits for and returns.
 */
#include "battle/core/battle_core.h"
#include "core/notifications/subscriptions.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/accessor.h"
#include "data/rules/bookkeeping.h"
#include "engine/ui/text.h"
#include "front/home/tutorial_page.h"
#include "front/home/unit_statue.h"
#include "play/fixture/play_test.h"
#include "play/fixture/way_home.h"

namespace plinth {
namespace {

using engine::Vec2;

/// One player's first day, by touch. Each chapter begins and ends on the home screen.
class LongGame : public PlayTest {
protected:
    LongGame() {
        _subscriptions.On<NotifyBattleResult>(NotificationName::NotifyBattleEnd,
                                              [this](const NotifyBattleResult& result) { _result = result; });
    }

    // Bubbles come in two rounds, one on the home screen and one on the page behind ClickTip. The
    // tutorial counts as finished only after both, which is checked before leaving that page.
    void ReadTheTutorial() {
        ReadBubbles();
        Tap("ClickTip");
        ReadBubbles();
        EXPECT_EQ(TheProfile().Tutorial, TutorialPage::END_CHAPTER);
        Tap("GoBackPanel/Back");
    }

    // Ends by choosing Deck0 again, since later chapters work with the first formation.
    void FieldASecondFormation() {
        Tap("ClickTip");
        Tap("Deck1");
        CarryFromBelt(OnBoard({0, 216}));
        EXPECT_EQ(TheProfile().GetDeck(1)->CardCount(), 1);
        Tap("Deck0");
        Tap("GoBackPanel/Back");
    }

    /// Into the giant at the front of the first formation.
    void FuseSpareStatues(int count) {
        const CardPtr giant = TheProfile().GetCard(2);
        // Pairs compare by level first and by experience only when the levels are equal. So a rise
        // from {1, 90} to {2, 10} counts as growth although the experience fell.
        const std::pair before{giant->Level(), giant->Exp};
        const int owned = CardCount();

        Tap("ClickTip");
        // The giant is tapped first, because the spare statues are dropped on UnitResumePanel. It
        // stands at the same board point that the second formation's statue was carried to.
        game->TapAt(OnBoard({0, 216}));
        for (int i = 0; i < count; ++i) {
            CarryFromBelt(game->Centre("UnitResumePanel"));
            // The popup is not taken for granted: it is confirmed only when it shows.
            if (game->Sees("StandardHintPopup")) Tap("Yes");
            game->Wait(3);
        }
        Look("fused");
        EXPECT_EQ(CardCount(), owned - count);
        EXPECT_GT(std::pair(giant->Level(), giant->Exp), before);
        Tap("GoBackPanel/Back");
    }

    void PlayMatchesUntilAStreakPays() {
        Tap("GameModesPanel/Match");
        // The loop condition itself plays a battle, so the thirtieth one without a bonus fails the
        // assertion. The loop ends with the result page of the paying battle still open, which
        // LeaveBattle needs.
        for (int matches = 1; WatchBattle().BonusType == ItemType::None; ++matches) {
            ASSERT_LT(matches, 30) << "A newcomer should soon win three in a row.";
            Tap("BattleResult/NextButton");
        }
        Look("streak-prize");
        LeaveBattle();
        EXPECT_EQ(TheProfile().WinStreak, 3);
        EXPECT_GT(GameData::Instance().LeaderboardScore, 0);
    }

    void UnlockAndOpenABoxSoonerForAVideo() {
        ASSERT_TRUE(TheProfile().GetBox(0));
        Tap("Slot0/Box");
        Tap("OpenButton");
        // Read only after OpenButton has started the unlocking, and kept as the value from which
        // the video's 30 minutes are taken.
        const Clock::Ticks due = TheProfile().GetBox(0)->OpenTimestamp;
        Look("box-unlocking");

        Tap("VideoButton");
        game->WaitUntil([&] { return game->Sees("StandardHintPopup"); });
        EXPECT_EQ(TheProfile().GetBox(0)->OpenTimestamp, due - 30 * Clock::kMinute);
        GoHome(*game);

        // Moves the clock to the shortened due time exactly. If the box was due in 180 minutes and
        // 1 has passed since, the clock advances by 180 - 30 - 1 = 149.
        game->TheClock().Advance(due - 30 * Clock::kMinute - Clock::Now());
        const int gems = TheProfile().Gem();
        const int owned = CardCount();
        Tap("Slot0/Box");
        if (game->Sees("RewardInfoPopup")) Tap("OpenButton");
        OpenTheBox("OpenBoxPage");
        EXPECT_FALSE(TheProfile().GetBox(0));
        EXPECT_GT(TheProfile().Gem(), gems);
        EXPECT_EQ(CardCount(), owned + GetRow<BoxTableData>(BoxEntry::Small).Statues);
    }

    /// The free box is handed over on the way home from a battle.
    void PractiseAndComeHomeToTheFreeBox() {
        // The clock moves before the battle, so that the free box is due by the time the player
        // comes home.
        game->TheClock().Advance(8 * Clock::kHour);
        const int owned = CardCount();
        const std::size_t records = TheProfile().Records.size();

        Tap("TopPanel/Practices");
        Tap("StartButton");
        const NotifyBattleResult result = WatchBattle();
        EXPECT_EQ(result.Mode, BattleMode::Practice);
        EXPECT_TRUE(result.Win) << "Five statues fought one.";
        Tap("BattleResult/ExitButton");
        OpenTheBox("OpenBoxPage");

        EXPECT_EQ(CardCount(), owned + GetRow<BoxTableData>(BoxEntry::Free).Statues);
        // A practice battle must leave no record, unlike a match.
        EXPECT_EQ(TheProfile().Records.size(), records);
    }

    void BeatTheKeepers() {
        // The row of the grade about to be reached; its CardUnlock is what the promotion has to
        // unlock.
        const LadderTableData& next = GetRow<LadderTableData>(2);
        Tap("GameModesPanel/Ladder");
        Look("ladder");
        Tap("BatchButton");
        WatchBattle();
        Tap("BattleResult/ExitButton");
        ASSERT_EQ(TheProfile().Grade, 2) << "The first keepers should fall to the first formation.";

        // The unlocked card is shown first and must be confirmed before the promotion's box can be
        // opened.
        game->WaitUntil([&] { return game->Sees("UnlockedCardPopup"); });
        game->Wait(1);
        Look("promoted");
        Tap("UnlockedCardPopup/Confirm");
        OpenTheBox("LadderUpgradePage");
        EXPECT_TRUE(TheProfile().IsUnlocked(next.CardUnlock));
        EXPECT_EQ(Says("TopPanel/GradeNumber"), "2");
    }

    void TakeAnAchievementsReward() {
        // At least one finished achievement must be waiting by now. One tap takes one reward, so 3
        // waiting become 2.
        const int waiting = GameHelper::CompletedAchievementsNumber();
        const int gems = TheProfile().Gem();
        Tap("TopPanel/Achievements");
        Look("achievements");
        Tap("ClickMask");
        GoHome(*game);

        EXPECT_EQ(GameHelper::CompletedAchievementsNumber(), waiting - 1);
        EXPECT_GT(TheProfile().Gem(), gems);
    }

    void BuyAStatueAndABox() {
        const ShopTableData& statue = GetRow<ShopTableData>(1);
        const ShopTableData& box = GetRow<ShopTableData>(4);
        // The one thing not done by touch: saving up for a statue takes days.
        TheProfile().AddGem(statue.Price);
        // Read after the gift, so the purchase must use up just what was added: 100 gems and a
        // price of 500 give 600 here and 100 afterwards. The box is then paid from that remainder.
        const int gems = TheProfile().Gem();

        Tap("TopPanel/Shop");
        Tap("ItemStatues/Item0/PriceButton");
        Tap("UnlockedCardPopup/Confirm");
        GoHome(*game);
        EXPECT_TRUE(TheProfile().IsUnlocked(statue.GoodsValue));
        EXPECT_EQ(TheProfile().Gem(), gems - statue.Price);

        // Counted anew once the statue is bought, so that only the box's statues make up the
        // difference.
        const int owned = CardCount();
        Tap("TopPanel/Shop");
        Look("shop");
        Tap("ItemBoxs/Item0/PriceButton");
        Tap("BuyButton");
        OpenTheBox("OpenBoxPage");
        EXPECT_EQ(CardCount(), owned + GetRow<BoxTableData>(box.GoodsValue).Statues);
    }

    void ReplayTheLastMatch() {
        // A copy, compared at the end to show that watching a replay adds and changes no record.
        const auto records = TheProfile().Records;
        Tap("TopPanel/Records");
        Look("records");
        Tap("ReplayButton");
        EXPECT_EQ(WatchBattle().Win, records.back().Winner == kAlliance::Blue);
        LeaveBattle();
        EXPECT_EQ(TheProfile().Records, records);
        EXPECT_EQ(TheProfile().WinStreak, 3);
    }

    void RenameAndChangeTheLanguage() {
        Tap("TopPanel/Options");
        Tap("RenameButton");
        Tap("RenamePopup/Input");
        game->Type("石匠Ada");
        Tap("ConfirmButton");
        Tap("Language/Next");
        GoHome(*game);
        ExpectRenamedAndInChinese();
    }

    void Restart() {
        // Lets the counters come to rest, since the medals are read from the screen. Everything to
        // be compared is taken before Launch replaces the running game.
        game->Wait(3);
        const std::string medals = Says("LeaderboardScore");
        const std::vector<Card> cards = OwnedCards();
        const std::size_t records = TheProfile().Records.size();
        const auto parts = OtherParts();

        Launch();
        GoHome(*game);
        Look("restarted");
        EXPECT_EQ(OwnedCards(), cards);
        EXPECT_EQ(TheProfile().Records.size(), records);
        for (const auto& [key, record] : parts) EXPECT_EQ(Accessor::Serialize(key), record) << key;
        EXPECT_EQ(Says("PlayerGem"), std::to_string(TheProfile().Gem()));
        EXPECT_EQ(Says("LeaderboardScore"), medals);
        ExpectRenamedAndInChinese();

        // The backend's inventory names the bought statue at every start, which the game has already.
        const std::string unlockedAgain = LocalText::ERROR_STATUES_UNLOCK_DUPLICATED();
        // std::erase returns how many entries matched, so 0 means that the start reported no
        // duplicate unlock.
        EXPECT_EQ(std::erase(log.errors, fmt::format("Error:{}{}", unlockedAgain, GetRow<ShopTableData>(1).GoodsValue)),
                  0u);
    }

private:
    /// And waits for whatever slides or springs in.
    void Tap(std::string_view path) {
        game->Tap(path);
        game->Wait(0.7f);
    }

    void Look(std::string_view name) { game->Screenshot(fmt::format("long-game-{}", name)); }
    std::string Says(std::string_view path) { return game->Get<engine::Text>(path).String(); }
    // Turns a point in the chessboard's own coordinates into the world position that touches use.
    Vec2 OnBoard(Vec2 point) { return game->Get("TheChessboard").ToWorld()(point); }
    static int CardCount() { return static_cast<int>(TheProfile().CardDict().size()); }

    /// As clones, since reading their record fills in the aura target that white cards lack.
    static std::vector<Card> OwnedCards() {
        std::vector<Card> cards;
        for (const auto& [id, card] : TheProfile().CardDict()) cards.push_back(Card::Clone(*card));
        return cards;
    }

    // Cards and records are left out because their bytes may differ after a mere reading; Restart
    // compares the cards as clones and the records by number.
    static OrderedMap<std::string_view, Bytes> OtherParts() {
        OrderedMap<std::string_view, Bytes> parts;
        for (const std::string_view key : AccessKey::Keys) parts.Add(key, Accessor::Serialize(key));
        for (const std::string_view holdsCards : {AccessKey::Cards, AccessKey::Records}) parts.Remove(holdsCards);
        return parts;
    }

    // Runs both before and after the relaunch, so it covers the change itself and its saving. The
    // label is compared with the text of the current language, which is why the language is
    // checked as well.
    void ExpectRenamedAndInChinese() {
        EXPECT_EQ(Says("UserName"), "石匠Ada");
        EXPECT_EQ(TableDataManager::Language(), kLanguage::Chinese);
        EXPECT_EQ(Says("TopPanel/Shop/Label"), LocalText::WORD_SHOP());
    }

    void ReadBubbles() {
        // Stops when the page is gone, or after 10 bubbles, so a page that stays open cannot hang
        // the test.
        for (int bubbles = 0; game->Sees("TutorialPage") && bubbles < 10; ++bubbles) {
            game->Wait(1.5f);
            Tap("TutorialPage");
        }
    }

    /// Takes the first statue on the belt that no formation needs.
    void CarryFromBelt(Vec2 to) {
        for (UnitStatue* statue : game->Get("StatueBeltPanel").FindAll<UnitStatue>()) {
            // Passes over statues that a finger cannot reach and those that stand in a formation.
            if (!game->Reaches(statue->Object()) || TheProfile().GetDeck(*statue->TheCard())) continue;

            const Vec2 from = statue->Object().WorldPosition();
            game->Press(from);
            // Moves vertically to the target's height first and then across: from {100, -400} to
            // {0, 216} the finger goes by way of {100, 216}.
            game->MoveTo({from.x, to.y});
            game->MoveTo(to);
            game->Release();
            return game->Wait(0.5f);
        }
        FAIL() << "The belt shows no spare statue.";
    }

    /// Starts the fight, and holds the finger down to hurry it on.
    NotifyBattleResult WatchBattle() {
        // Cleared before the fight starts, or the result of the battle before would end the wait
        // at once.
        _result.reset();
        game->WaitUntil([&] { return game->Sees("PromptPanel"); }, 30);
        game->Tap("PromptPanel");
        game->Press({0, 0});
        game->WaitUntil([&] { return _result.has_value(); }, 300);
        game->Release();
        game->WaitUntil([&] { return game->Sees("BattleResult"); });
        game->Wait(1.5f);
        return *_result;
    }

    void LeaveBattle() {
        Tap("BattleResult/ExitButton");
        GoHome(*game);
    }

    // The page's name serves both as the start of the paths and as the name of the screenshot.
    void OpenTheBox(const std::string& page) {
        game->WaitUntil([&] { return game->Sees(page + "/Closed"); });
        game->Wait(0.5f);
        Tap(page + "/Closed/Box");
        game->WaitUntil([&] { return game->Sees(page + "/OkButton"); }, 30);
        Look(page);
        Tap(page + "/OkButton");
    }

    // Declared before _subscriptions and so destroyed after it, as the handler writes here.
    std::optional<NotifyBattleResult> _result;
    Subscriptions _subscriptions;
};

TEST_F(LongGame, FromTheFirstStartToARestart) {
    Launch();
    ReadTheTutorial();
    FieldASecondFormation();
    FuseSpareStatues(3);
    // A fatal assertion returns only from the chapter it is in. The wrapper ends the whole test
    // there, before later chapters tap at things that never came.
    ASSERT_NO_FATAL_FAILURE(PlayMatchesUntilAStreakPays());
    ASSERT_NO_FATAL_FAILURE(UnlockAndOpenABoxSoonerForAVideo());
    PractiseAndComeHomeToTheFreeBox();
    ASSERT_NO_FATAL_FAILURE(BeatTheKeepers());
    TakeAnAchievementsReward();
    BuyAStatueAndABox();
    ReplayTheLastMatch();
    RenameAndChangeTheLanguage();
    Restart();
}

}  // namespace
}  // namespace plinth
