/*
 * Checks the card arithmetic and the random choices made for new cards, against the small data set
 * of the SmallGame fixture. Power follows from star, level and cost, auras then raise it across a
 * deck, and experience turns into levels. The draws depend on the fixture's clock, which moves
 * only when a test advances it. Results are whole numbers, with fractions cut off and large values
 * capped.
 */
#include <set>

#include "data/rules/card_rules.h"
#include "data/rules/collection_rules.h"
#include "data/rules/descriptions.h"
#include "data/small_game/small_game.h"

namespace plinth::test {
namespace {

using namespace GameHelper;
using namespace CardExtraType;
using enum kCardQuality;
using enum kUnitAttributeKey;
using testing::ElementsAre;

using Cards = SmallGame;

TEST_F(Cards, PowerGrowsWithLevelAndStar) {
    // The arguments are star, level and cost. Each cost point is worth 100 and a level multiplies
    // by 1.1, so 300 becomes 330. One star weighs as much as ten levels.
    EXPECT_EQ(CalCardPower(1, 1, 3), 300);
    EXPECT_EQ(CalCardPower(1, 2, 3), 330);
    EXPECT_EQ(CalCardPower(2, 1, 1), 259) << "1.1 to the 10th is 2.594";
    EXPECT_EQ(GetAttributeValue(Damage, MakeCard(kMage, 1, 1, 3)), 60);
    EXPECT_EQ(GetAttributeValue(Health, MakeCard(kMage, 1, 2, 1)), 2593);
}

TEST_F(Cards, AurasStrengthenEveryCardOfTheirTargetInFull) {
    const Card archer = MakeCard(kArcher, 1);
    const std::vector cards{archer, MakeCard(kArcher, 2), WithAura(MakeCard(kSpearman, 3), HealthAura, kArcher, 100),
                            WithAura(MakeCard(kSpearman, 4), HealthAura, kArcher, 25),
                            WithAura(MakeCard(kSpearman, 5), AttackAura, kSpearman, 300)};

    // The archers' 200 by the root of 2.25, and the spearmen's 100, the giver's too, by the root of 4.
    EXPECT_EQ(CalDeckPower(cards), 2 * 300 + 3 * 200);
    EXPECT_EQ(CalNexusHP(cards), 600);
    EXPECT_EQ(CalDeckCost(cards), 7);
    // The auras add 100 percent of 99 and 25 percent of it, 24.75, cut to 24. The attack aura aims
    // at spearmen and leaves the archer's damage alone.
    EXPECT_EQ(CalAttributeValue(Health, 99, archer, cards), 99 + 99 + 24);
    EXPECT_EQ(CalAttributeValue(Damage, 99, archer, cards), 99);
    // Level growth comes before the aura: 100 at level 2 is 110, and 300 percent of that adds 330.
    EXPECT_EQ(CalAttributeValue(Damage, 100, cards[2], cards, 2), 110 + 330);
}

TEST_F(Cards, AbsurdLevelsSaturateInsteadOfWrapping) {
    const std::vector cards(2, WithAura(MakeCard(kGiant, 1, 5, 255), HealthAura, kGiant, 30));
    EXPECT_EQ(CalDeckPower(cards), INT32_MAX);
    // Half of the capped power is 1073741823.5 and arrives as 1 << 30; a plain integer division
    // would give one less.
    EXPECT_EQ(CalNexusHP(cards), 1 << 30);
    EXPECT_EQ(CalAttributeValue(Health, 1000, cards[0], cards), INT32_MAX);
}

TEST_F(Cards, ExperienceBuysLevelsUpToTheStarsHighest) {
    // Star 2 and cost 3 make level 2 cost 60 and level 3 another 120.
    Card card = MakeCard(kKnight, 1, 2);
    card.Exp = 10;
    // The cases include the 10 the card already has: 10 + 175 - 60 - 120 leaves 5 at level 3. At
    // level 10, the highest for star 2, the surplus is dropped.
    const std::pair<int, CardProgress> cases[] = {{49, {1, 59}}, {50, {2, 0}}, {175, {3, 5}}, {100'000, {10, 0}}};
    // CardExpIncrease only reports the progress and leaves the card unchanged, so the cases all
    // start from the same state.
    for (const auto& [added, progress] : cases) EXPECT_EQ(CardExpIncrease(card, added), progress) << added;

    card.SetLevel(4);
    EXPECT_EQ(CalExpGained(card), 10 + 20 * 2 * 3);
}

TEST_F(Cards, EachRunOfDrawsHoldsOneCardOfItsQuality) {
    std::vector<kCardQuality> draws;
    // The length makes both counts come out even: 40 runs of 72 lose 40 orange draws, and the
    // remaining 2840 are 71 runs of 40. Otherwise the iterator below would step past the end.
    for (int i = 0; i < 72 * 40; ++i) {
        draws.push_back(DecideCardQuality());
        clock.Advance(7 * Clock::kMillisecond);
    }
    const auto expectOneInEvery = [&](int length, kCardQuality quality) {
        std::set<std::ptrdiff_t> places;
        for (auto run = draws.begin(); run != draws.end(); run += length) {
            EXPECT_EQ(std::count(run, run + length, quality), 1);
            places.insert(std::find(run, run + length, quality) - run);
        }
        // The place within the run has to vary too; a quality that came at a fixed position would
        // pass the count alone.
        EXPECT_GT(places.size(), 10u);
    };

    expectOneInEvery(72, Orange);
    // An orange draw is no part of a blue run.
    std::erase(draws, Orange);
    expectOneInEvery(40, Blue);
}

TEST_F(Cards, AnAuraAimsAtAnotherRoleAndScalesWithCost) {
    const auto targetsOfSpearmen = [](bool onlyUnlocked) {
        std::set<int> targets;
        for (int id = 1; id <= 60; ++id) {
            Card card = MakeCard(kSpearman, id);
            DecideCardQuality(card, Blue, onlyUnlocked);
            EXPECT_EQ(card.ExtraValue, 4);
            targets.insert(card.ExtraTarget());
        }
        return targets;
    };
    // Neither the spearman nor the knight is a target. Unlocking only the knight therefore leaves
    // no candidate, and the fallback entry is used.
    EXPECT_THAT(targetsOfSpearmen(false), ElementsAre(kGiant, kArcher, kMage, kThief, kPriest));
    TheProfile().UnlockCard(kKnight);
    EXPECT_THAT(targetsOfSpearmen(true), ElementsAre(1001)) << "the lowest entry stands in for none";
    TheProfile().UnlockCard(kMage);
    EXPECT_THAT(targetsOfSpearmen(true), ElementsAre(kMage));
}

TEST_F(Cards, DescriptionsTakeTheParametersUpToTheLastOneGiven) {
    // The last parameter given decides how far placeholders are filled, so an empty one before it
    // becomes an empty text. With none given, the placeholders stay.
    EXPECT_EQ(GetAbilityDescription({.Description = {"three"}, .Param0 = "a", .Param2 = "c"}), "a//c");
    EXPECT_EQ(GetAbilityDescription({.Description = {"three"}}), "{0}/{1}/{2}");
    EXPECT_EQ(GetAchievementDescription({.Description = {"three"}, .Param0 = 5, .Param2 = 7}), "5/0/7");
    EXPECT_EQ(GetQualityBandName(Blue, HealthAura, true), "SmallBand");
    EXPECT_EQ(GetQualityBandName(Orange, HealthAura, false), "");
}

}  // namespace
}  // namespace plinth::test
