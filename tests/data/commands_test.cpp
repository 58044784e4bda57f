/*
 * Plays through the commands a player triggers: unlocking, fusing, opening boxes, win streaks and
 * achievements. Each test starts from a new profile and checks a command by its traces: the
 * profile itself, the archives saved, the calls to the backend, and the hints, errors and
 * notifications raised. TakeSaves hands over the saves since its last call, so a test calls it to
 * discard earlier ones before the step it is about. Time stands still unless the clock is
 * advanced, which makes the random results repeatable.
 */
#include <set>

#include "core/notifications/notification_queue.h"
#include "data/rules/bookkeeping.h"
#include "data/rules/box_rules.h"
#include "data/rules/card_rules.h"
#include "data/rules/collection_rules.h"
#include "data/rules/deck_rules.h"
#include "data/rules/game_request.h"
#include "data/rules/streak_rules.h"
#include "data/small_game/small_game.h"

namespace plinth::test {
namespace {

using namespace GameHelper;
using namespace GameRequest;
using enum kCardQuality;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// The other two fixture names are aliases of this class, so that their tests appear as suites of
// their own with the same start.
class NewPlayer : public SmallGame {
protected:
    NewPlayer() { BeginAsNewPlayer(); }

    // Member initializers run before the constructor's body, so the reference is bound first and
    // BeginAsNewPlayer has to fill that same profile rather than put another in its place.
    Profile& profile = TheProfile();
};
using Boxes = NewPlayer;
using Achievements = NewPlayer;

// Collects one property of each card, given as a member pointer or a callable, into a vector that
// matchers can check. References are stripped from the result type because the vector stores
// values. The matcher of the same name is written testing::Each in this file.
template <class Property>
auto Each(const std::vector<CardPtr>& cards, Property property) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Property, Card>>> values;
    for (const CardPtr& card : cards) values.push_back(std::invoke(property, *card));
    return values;
}

TEST_F(NewPlayer, StartsWithTwoOfEachStartingCardAndAFullFormation) {
    // 09:26:53.589 seeds 590 * 54 * 27 * 10, whose first draw is 695,771,074.
    EXPECT_EQ(profile.UserName, "USER 5B559C2");
    EXPECT_EQ(profile.Gem(), 100);
    // The starting gems are set without a call to the backend.
    EXPECT_THAT(backend.calls, IsEmpty());
    EXPECT_THAT(profile.CardUnlocked(), ElementsAre(kGiant, kKnight, kArcher, kMage, kSpearman));
    EXPECT_EQ(GetNewStatueNumber(), 10);
    EXPECT_EQ(CalDeckCost(GetCardsInMyDeck(profile.GetCurrentDeck())), 12);
    EXPECT_EQ(profile.GetCurrentDeck().Layout().At(2), (Vec3{0, 0, 2.7f}));
}

TEST_F(NewPlayer, UnlocksAGradesCardOnlyAtThatGradeAndOnlyOnce) {
    profile.Grade = 6;
    EXPECT_FALSE(UnlockCard(kThief, 1)) << "although the shop sells it too";
    EXPECT_THAT(TakeSaves(), IsEmpty());
    EXPECT_TRUE(UnlockCard(kPriest, 0));
    // The order of the names is the order of saving. The refused attempt before it saved nothing.
    EXPECT_THAT(TakeSaves(), ElementsAre("Archive_Locks", "Archive_Cards"));

    profile.Grade = 7;
    EXPECT_TRUE(UnlockCard(kThief, 1));
    EXPECT_EQ(profile.GetCard(11)->Entry(), kThief);
    EXPECT_EQ(profile.GetCard(11)->Star(), 2);
    EXPECT_FALSE(UnlockCard(kThief, 1));
    // A refusal is an ordinary answer and must not be reported as an error.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(NewPlayer, FusingTurnsTheFoodIntoExperience) {
    int levelUps = 0;
    subscriptions.On(NotificationName::NotifyStatueLevelUp, [&] { ++levelUps; });
    const CardPtr archer = profile.GetCard(5);

    // The eater comes first and the food second. The food leaves the collection, and its worth of
    // 5 is not yet enough for a level.
    EXPECT_TRUE(SwallowCard(5, 10));
    EXPECT_EQ(std::tuple(archer->Level(), archer->Exp, levelUps), std::tuple(1, 5, 0));
    EXPECT_THAT(TakeSaves(), ElementsAre("Archive_Base", "Archive_Cards", "Archive_Decks"));
    EXPECT_FALSE(profile.GetCard(10));
    EXPECT_TRUE(profile.GetCurrentDeck().Layout().Contains(10));

    EXPECT_TRUE(SwallowCard(5, 1));
    // The second card brings just what level 2 costs, so the earlier 5 carries over, and the
    // level-up is announced once.
    EXPECT_EQ(std::tuple(archer->Level(), archer->Exp, levelUps), std::tuple(2, 5, 1));
}

TEST_F(NewPlayer, ARefusedFusingKeepsTheFood) {
    profile.GetCard(2)->SetLevel(5);
    // Three refusals give two hints: card 1 would eat itself and card 2 is at its highest level,
    // while an unknown eater is refused silently.
    for (const int eater : {1, 2, 99}) EXPECT_FALSE(SwallowCard(eater, 1));
    EXPECT_THAT(hints, ElementsAre("Not itself", "Highest level"));
    EXPECT_TRUE(profile.GetCard(1));
    EXPECT_THAT(TakeSaves(), IsEmpty());
}

TEST_F(NewPlayer, StreakPrizesFollowFromTheSeedAndChangeWithEveryStreak) {
    const auto& prizes = GameData::Instance().CurrentStreakRewardDict;
    RefreshCurrentStreakRewardDict();
    EXPECT_THAT(std::vector(prizes.begin(), prizes.end()),
                ElementsAre(Pair(3, 30), Pair(4, 40), Pair(7, 71), Pair(10, 100)));

    profile.WinStreak = 5;
    // Ending the streak resets the count and also draws new prizes. The reference above shows them
    // without being fetched again.
    TerminateWinStreak();
    EXPECT_EQ(profile.WinStreak, 0);
    EXPECT_THAT(std::vector(prizes.begin(), prizes.end()),
                ElementsAre(Pair(3, 30), Pair(4, 41), Pair(9, 90), Pair(11, 110)));
    EXPECT_EQ(GetWinStreakCardTableData().Entry, kMage);
}

TEST_F(Boxes, StarsAndGemsFollowTheGradeAtOpening) {
    profile.Grade = 7;
    const NotifyBoxOpen opened = OpenBox({.Entry = BoxEntry::Small, .Level = 1, .Medal = 2});
    // The player's grade of 7 sets the stars, not the level of 1 that the box carries. The same
    // kind of box opened at grade 2 below gives only single stars.
    EXPECT_THAT(Each(opened.cards, &Card::Star), ElementsAre(2, 2, 3));
    EXPECT_THAT(Each(opened.cards, &Card::Level), testing::UnorderedElementsAre(1, 2, 2));
    EXPECT_EQ(opened.Gem, 72);
    EXPECT_EQ(profile.Gem(), 172);
    // Gems from a box reach both the profile, 100 + 72 = 172, and the backend.
    EXPECT_THAT(backend.calls, ElementsAre("+72"));

    profile.Grade = 2;
    EXPECT_THAT(Each(OpenBox({.Entry = BoxEntry::Small}).cards, &Card::Star), ElementsAre(1, 1, 1));
}

TEST_F(Boxes, NoKindComesTwiceBeforeAllHaveComeAndTheBestComeLast) {
    // The second argument is a seed, not a length. Seed 7 draws 117672, 1977713327 and 675998646:
    // place 0 swaps with 1 + 117672 % 4 = 1, place 1 with 2 + 1977713327 % 3 = 4, place 2 with 3 +
    // 675998646 % 2 = 3, and place 3 with 4.
    EXPECT_THAT(GetRandomList({10, 20, 30, 40, 50}, 7), ElementsAre(20, 50, 40, 10, 30));

    // The beta card is unlocked but must not turn up in the two full rounds checked below.
    profile.UnlockCard(kBetaCard);
    const std::vector<CardPtr> cards = OpenBox({.Entry = BoxEntry::Big}).cards;
    ASSERT_THAT(cards, SizeIs(12));
    // Twelve cards from five kinds make two full rounds and two cards of a third. The order within
    // a round is left open.
    for (const int first : {0, 5}) {
        EXPECT_THAT(Each({cards.begin() + first, cards.begin() + first + 5}, &Card::Entry),
                    testing::UnorderedElementsAre(kGiant, kKnight, kArcher, kMage, kSpearman));
    }
    EXPECT_THAT(Each({cards.begin() + 8, cards.end()}, &Card::Quality), ElementsAre(White, Blue, Blue, Orange));
}

TEST_F(Boxes, EveryMomentDrawsItsOwnStatues) {
    // Moments whose second and millisecond, plus one each, multiply to 120, each in a minute of its own.
    constexpr std::pair<int, int> kSecondAndMillisecond[] = {{59, 1}, {39, 2}, {29, 3}, {23, 4}, {19, 5},
                                                             {14, 7}, {11, 9}, {9, 11}, {7, 14}, {5, 19},
                                                             {4, 23}, {3, 29}, {2, 39}, {1, 59}, {0, 119}};
    std::set<std::vector<int>> draws;
    for (int minute = 0; const auto& [second, millisecond] : kSecondAndMillisecond) {
        // The hour is 0 and adds a factor of 1, so only the minute tells the seeds apart: 120,
        // 240, 360 and so on. A draw that left the minute out would repeat itself here. Rising
        // minutes also keep the clock moving forward.
        clock.Advance(Clock::ToTicks({2031, 1, 1, 0, minute++, second, millisecond}) - Clock::Now());
        const std::vector<CardPtr> cards = OpenBox({.Entry = BoxEntry::Small, .Medal = 1}).cards;
        std::vector<int> draw = Each(cards, &Card::Entry);
        std::ranges::copy(Each(cards, &Card::Level), std::back_inserter(draw));
        draws.insert(draw);
    }
    EXPECT_GT(draws.size(), 7U);
}

TEST_F(Boxes, FillTheLowestFreeSlotAndEveryFifthIsBig) {
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(AddBox(false, 1));
    // All four slots are taken. The refusal saves nothing, and it does not count towards the fifth
    // box either, since the next one accepted is the big one.
    EXPECT_FALSE(AddBox(false, 1));
    EXPECT_THAT(TakeSaves(), Strings(4, "Archive_Boxs"));

    GameData::Instance().FallBoxIndexMask = 0;
    profile.RemoveBox(3);
    profile.RemoveBox(1);
    AddBox(false, 1);
    AddBox(false, 1);
    EXPECT_EQ(profile.GetBox(1)->Entry, BoxEntry::Big);
    EXPECT_EQ(profile.GetBox(3)->Entry, BoxEntry::Small);
    // Bits 1 and 3 mark the slots filled since the mask was cleared.
    EXPECT_EQ(GameData::Instance().FallBoxIndexMask, 0b1010);
}

TEST_F(Boxes, HoldThreeMedalsEachAndTheRestAreLost) {
    AddBox(false, 1);
    AddBox(false, 1);
    EXPECT_TRUE(AddBox(true, 8));
    // Three boxes hold nine medals between them, and all of them must end up full.
    EXPECT_THAT(profile.BoxList(), testing::Each(testing::Field(&Box::Medal, 3)));
}

TEST_F(Boxes, ThePriceRoundsTheTimeLeftUpToWholeGems) {
    // A gem buys up to 720 seconds, so 721 already cost two. Time that has run out costs nothing
    // and never gives a negative price.
    for (const auto& [seconds, gems] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {720, 1}, {721, 2}, {1201, 2}}) {
        const Box box{.Unlocked = true, .OpenTimestamp = Clock::Now() + seconds * Clock::kSecond};
        EXPECT_EQ(BoxOpenPrice(box, Clock::Now()), gems) << seconds;
    }
    // For a countdown already running, the same 3700 seconds would cost 6, because 3700 / 720 is
    // 5.14 and rounds up.
    EXPECT_EQ(BoxOpenPrice({.Entry = BoxEntry::Small}, Clock::Now()), 5) << "3700 s not yet begun round down";
}

TEST_F(Boxes, OneCountsDownAtATimeAndOpensEarlyOnlyForGems) {
    int opened = 0;
    subscriptions.On<NotifyBoxOpen>(NotificationName::NotifyBoxOpen, [&](const NotifyBoxOpen&) { ++opened; });
    AddBox(false, 1);
    AddBox(false, 1);
    EXPECT_TRUE(UnlockBox(0));
    clock.Advance(3699 * Clock::kSecond);
    // The first box has one second left and still blocks the second one. That second would cost a
    // gem, which the emptied purse below cannot pay.
    EXPECT_FALSE(UnlockBox(1));

    profile.SetGem(0);
    EXPECT_FALSE(OpenSlotBox(0));
    EXPECT_THAT(hints, ElementsAre("Too few gems"));

    clock.Advance(Clock::kSecond);
    // A countdown that has run out frees the way even though its box has not been opened yet.
    EXPECT_TRUE(UnlockBox(1));
    TakeSaves();
    EXPECT_TRUE(OpenSlotBox(0));
    EXPECT_THAT(TakeSaves(), ElementsAre("Archive_Base", "Archive_Cards", "Archive_Boxs"));
    EXPECT_TRUE(OpenSlotBox(1));
    EXPECT_FALSE(OpenSlotBox(1));
    // The finished box costs 0 and brings 12 gems, which pay the 6 for the second box, whose 3700
    // seconds have only just begun. The repeated opening finds an empty slot and adds no call.
    EXPECT_THAT(backend.calls, ElementsAre("-0", "+12", "-6", "+12"));
    EXPECT_EQ(opened, 2);
}

TEST_F(Boxes, TheFreeOneComesAfterAMinuteAndThenEveryEightHours) {
    for (const Clock::Ticks wait : {Clock::kMinute, 8 * Clock::kHour}) {
        // One tick short of the wait must still be refused. The eight hours count from the first
        // opening.
        clock.Advance(wait - 1);
        EXPECT_FALSE(OpenFreeBox());
        clock.Advance(1);
        EXPECT_TRUE(OpenFreeBox());
        EXPECT_THAT(TakeSaves(), ElementsAre("Archive_Base", "Archive_Cards"));
    }
    // Both openings are waiting on the queue, and the earlier one comes out first.
    EXPECT_EQ(NotificationQueue::Instance().Pop()->Data<NotifyBoxOpen>().Gem, 5);
}

TEST_F(Boxes, BoughtAndWonOnesWaitOnTheQueue) {
    EXPECT_FALSE(OpenShopBox(1)) << "a statue";
    EXPECT_FALSE(OpenShopBox(99));
    EXPECT_TRUE(OpenShopBox(4));
    EXPECT_TRUE(OpenSpecifiedBox(BoxEntry::Small, 2));
    EXPECT_EQ(NotificationQueue::Instance().Count(), 3);
    // The shop's box holds twelve cards and each small one three, on top of the ten starting
    // cards. Each opened box queues one notification, hence three above.
    EXPECT_THAT(profile.CardDict(), SizeIs(10 + 12 + 2 * 3));
}

TEST_F(Achievements, MoveEitherWayUntilCompleteAndThenNoMore) {
    const auto progress = [&] { return profile.Achievements.At(2001).Progress; };
    Analyzer::SetAchievement(2001, 4);
    Analyzer::SetAchievement(2001, 3);
    Analyzer::AddAchievement(2001);
    // Progress may fall while the goal of 5 is not reached: 4, then 3, then 4 again.
    EXPECT_EQ(progress(), 4);
    EXPECT_EQ(CompletedAchievementsNumber(), 0);

    Analyzer::AddAchievement(2001);
    Analyzer::AddAchievement(2001);
    Analyzer::SetAchievement(2001, 1);
    // Once complete, neither adding nor setting moves the progress.
    EXPECT_EQ(progress(), 5);
    EXPECT_EQ(CompletedAchievementsNumber(), 1);
    profile.Achievements.At(2001).Received = true;
    // Only rewards still to be collected are counted, so marking this one received takes it out.
    EXPECT_EQ(CompletedAchievementsNumber(), 0);
}

TEST_F(Achievements, AGradeCountsForAllFiveAndMissedUnlocksAreMadeUp) {
    profile.Grade = 10;
    Analyzer::AnalyzeTournamentResult();
    EXPECT_EQ(CompletedAchievementsNumber(), 2);
    EXPECT_EQ(profile.Achievements.At(2005).Progress, 10);
    // Raising the grade by hand skips the unlock that belongs to grade 7. The next call makes up
    // for it although the grade is already 10.
    EXPECT_FALSE(profile.IsUnlocked(kThief));

    Analyzer::AnalyzeTournamentUnlock();
    EXPECT_TRUE(profile.IsUnlocked(kThief));
}

TEST_F(Achievements, AStatisticKeepsTheDefaultThatItWasFirstReadWith) {
    // Reading stores the default when there is no value yet. The 2 therefore adds to 5, and the
    // default of 0 given later has no effect.
    EXPECT_EQ(Analyzer::GetStatistic(7, 5), 5);
    Analyzer::AddStatistic(7, 2);
    EXPECT_EQ(Analyzer::GetStatistic(7, 0), 7);
}

}  // namespace
}  // namespace plinth::test
