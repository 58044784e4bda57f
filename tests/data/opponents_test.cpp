/*
 * Checks how opponents come about: a formation is laid out from a seed, a lesson or a player's
 * code, opponents fill a pool of a hundred, and a grade's keepers are drawn from that pool. The
 * keeper tests keep to one order: OpponentBucket::Reload fills the pool, GenerateBall draws and
 * stores the keepers, and GenerateAgent builds agents from what was drawn. Pool, keepers and
 * profile live outside the tests, so the fixture has to reset what one test leaves behind.
 * Formations are compared as pieces on grid cells, which spares the tests from comparing
 * floating-point centers.
 */
#include <cmath>
#include <set>

#include "core/tables/table_data_manager.h"
#include "data/model/accessor.h"
#include "data/opponents/formation_rules.h"
#include "data/opponents/opponent_bucket.h"
#include "data/opponents/placement_grid.h"
#include "data/opponents/tournament_data.h"
#include "data/rules/card_rules.h"
#include "data/small_game/small_game.h"

namespace plinth::test {
namespace {

using namespace GameHelper;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Formations = SmallGame;
using Pool = SmallGame;
using Keepers = SmallGame;

struct Piece {
    int id;
    int entry;
    int cell;

    bool operator==(const Piece&) const = default;
};
using Pieces = std::vector<Piece>;

// Pieces follow the order of agent.Cards, so comparing two lists also compares the order of the
// cards. The card's size is needed to find its cell, because the center of a piece two tiles wide
// lies between tiles: a giant at (-3.6, 2.7) covers cells 0, 1, 6 and 7 and is reported as cell 0.
Pieces PiecesOf(const Agent& agent) {
    Pieces pieces;
    for (const Card& card : agent.Cards) {
        const Vec3 center = agent.TheDeck.Layout().At(card.ID());
        pieces.push_back({card.ID(), card.Entry(), FormationGrid::CellOf(center, card.Row().Square)});
    }
    return pieces;
}

// The generator is made anew from the seed on each call, so the result depends on seed and energy
// alone. The default of 12 is what a full formation spends.
Agent Generated(int seed, int energy = 12) {
    Agent agent;
    RandomX random(seed);
    DecideFormation(agent, energy, random);
    return agent;
}

// Starts from the nexus tiles as taken and adds each footprint in turn, so a piece on the nexus
// fails like one on another piece. An empty footprint means the piece leaves the grid, and is
// tested first because it must not be dereferenced. The ASSERT ends this helper but not the
// calling test.
void ExpectNoOverlap(const Agent& agent) {
    FormationGrid::Cells taken = FormationGrid::NexusCells();
    for (const Piece& piece : PiecesOf(agent)) {
        const auto footprint = FormationGrid::Footprint(piece.cell, GetRow<CardTableData>(piece.entry).Square);
        ASSERT_TRUE(footprint && (*footprint & taken).none());
        taken |= *footprint;
    }
    // PiecesOf has looked up a place for every card; equal counts then show that the deck holds no
    // place without a card.
    EXPECT_EQ(agent.TheDeck.CardCount(), std::ssize(agent.Cards));
}

TEST_F(Formations, APieceSheltersTheTilesBehindAndBesideIt) {
    PlacementGrid grid;
    // Cell 8 is row 1, column 2 of a grid six wide. The piece there gives 100 to cell 14 behind
    // it, 70 to the diagonals 13 and 15, and 40 to its neighbours 7 and 9.
    grid.MaskGrid(8, 1, 100);
    // This piece covers cells 4, 5, 10 and 11 and gives 50 to cells 16 and 17 behind it. The 40
    // and 70 already at cells 9 and 15 stay as they were, and cell 3, beside its front row, gets
    // nothing. The remaining -1 tiles, 20, 21, 26 and 27, are the nexus.
    grid.MaskGrid(4, 2, 50);

    std::vector<int> tiles;
    for (int cell = 0; cell < FormationGrid::kCells; ++cell) tiles.push_back(grid[cell]);
    EXPECT_THAT(tiles, ElementsAre(0, 0, 0, 0, -1, -1,      //
                                   0, 40, -1, 40, -1, -1,   //
                                   0, 70, 100, 70, 50, 50,  //
                                   0, 0, -1, -1, 0, 0,      //
                                   0, 0, -1, -1, 0, 0));
}

// These lists pin the sequence of random draws. Adding, dropping or reordering a draw in
// DecideFormation changes them, and with them every formation that is rebuilt from a stored seed.
TEST_F(Formations, ASeedAlwaysGivesTheSameOne) {
    EXPECT_EQ(PiecesOf(Generated(4)), (Pieces{{-2, kGiant, 2},
                                              {0, kSpearman, 11},
                                              {-1, kThief, 24},
                                              {-4, kArcher, 14},
                                              {-3, kMage, 16},
                                              {-5, kMage, 7}}));
    EXPECT_EQ(
        PiecesOf(Generated(5)),
        (Pieces{{-4, kKnight, 4}, {-5, kThief, 29}, {0, kArcher, 10}, {-1, kMage, 5}, {-2, kMage, 9}, {-3, kMage, 3}}));
}

TEST_F(Formations, GeneratedOnesSpendAllTheirEnergyOnFourToTenCards) {
    std::set<std::size_t> sizes;
    for (int i = 0; i < 300; ++i) {
        // The factor spreads the seeds far apart; the largest, 299 times 1,000,003, still fits an
        // int.
        const Agent agent = Generated(i * 1'000'003);
        EXPECT_EQ(CalDeckCost(agent.Cards), 12);
        EXPECT_TRUE(std::ranges::none_of(agent.Cards, [](const Card& card) { return card.Row().Beta; }));
        ExpectNoOverlap(agent);
        sizes.insert(agent.Cards.size());
    }
    // A std::set is sorted, so this demands that each size from four to ten turns up at least once
    // and no other does.
    EXPECT_THAT(sizes, ElementsAre(4, 5, 6, 7, 8, 9, 10));
}

TEST_F(Formations, PiecesThatFitNowhereAreLeftOut) {
    for (int seed = 0; seed < 40; ++seed) {
        // The grid has 30 tiles and the nexus takes four of them, so room runs out before 90
        // energy is spent. Generation has to end all the same instead of looking for a place
        // forever.
        const Agent agent = Generated(seed, 90);
        EXPECT_LT(CalDeckCost(agent.Cards), 90);
        ExpectNoOverlap(agent);
    }
}

TEST_F(Formations, ALessonKeepsItsLeadSwapsTheRestAndMayBeMirrored) {
    std::vector<Pieces> seen;
    // One generator serves all forty draws; making it inside the loop would repeat the first
    // formation each time.
    RandomX random(1);
    for (int i = 0; i < 40; ++i) {
        const Pieces pieces = PiecesOf(OpponentBall{.Type = OpponentType::Template, .Template = 0}.ToAgent(random));
        if (std::ranges::find(seen, pieces) == seen.end()) seen.push_back(pieces);
    }
    // The knight leads in all four, and the second piece is an archer or a mage. Mirroring turns
    // column c into 5 - c for a piece one tile wide: cell 4 becomes 1, and cell 14, column 2 of
    // its row, becomes 15.
    EXPECT_THAT(seen, testing::UnorderedElementsAre(
                          Pieces{{0, kKnight, 4}, {-1, kArcher, 14}}, Pieces{{0, kKnight, 4}, {-1, kMage, 14}},
                          Pieces{{0, kKnight, 1}, {-1, kArcher, 15}}, Pieces{{0, kKnight, 1}, {-1, kMage, 15}}));
}

TEST_F(Formations, AnUnreadableCodeOrAnUnknownLessonGetsAGeneratedOne) {
    // The first code stops after three of the second piece's five bytes. The second ball names a
    // lesson that the small tables do not have.
    const OpponentBall balls[] = {
        {.Type = OpponentType::Player, .Url = CodeOf(Hex("05 01 01 01 00  05 01 01"))},
        {.Type = OpponentType::Template, .Template = 1},
    };
    for (const OpponentBall& ball : balls) {
        RandomX random(4);
        const Agent agent = ball.ToAgent(random);
        // Equality with Generated(4) also shows that the failed attempt drew nothing from the
        // generator before the fallback began.
        EXPECT_EQ(agent.Cards, Generated(4).Cards);
        EXPECT_EQ(agent.TheDeck, Generated(4).TheDeck);
    }
}

TEST_F(Formations, ScalingTradesStarsForLevelsAndShiftsAllAlike) {
    // 259 + 121 = 380, and doubling takes 7.3 levels.
    Agent agent{.Cards = {MakeCard(kSpearman, 0, 2, 1), MakeCard(kSpearman, -1, 1, 3)}};
    // A star counts as ten levels here: two stars at level 1 weigh 100 * 1.1^10 = 259, as much as
    // one star at level 11. The ratio 760 / 380 = 2 asks for 7.3 levels and seven are given, so 11
    // becomes 18 and 3 becomes 10. The sum need not meet the target exactly.
    DistributePower(agent, 760);
    EXPECT_THAT(agent.Cards, ElementsAre(MakeCard(kSpearman, 0, 1, 18), MakeCard(kSpearman, -1, 1, 10)));

    // A target of zero would ask for levels without end downwards, so level 1 is the floor.
    DistributePower(agent, 0);
    EXPECT_THAT(agent.Cards, testing::Each(testing::Property(&Card::Level, 1)));

    // An aura of -100% leaves no power to scale.
    const Card powerless = WithAura(MakeCard(kSpearman, 0, 2, 1), CardExtraType::AttackAura, kSpearman, -100);
    agent.Cards = {powerless};
    // With no power the ratio to the target has no meaning, so the card comes back untouched and
    // even keeps its second star.
    DistributePower(agent, 760);
    EXPECT_THAT(agent.Cards, ElementsAre(powerless));
}

TEST_F(Formations, TheThemeIsTheGradesOrAnyOfTheLadders) {
    TheProfile().Grade = 21;
    std::set<int> drawn;
    // The clock moves on after each turn so that the twenty draws are not all made at one instant.
    for (int i = 0; i < 20; ++i, clock.Advance(Clock::kMillisecond)) {
        EXPECT_EQ(GetTheme(false), 2);
        drawn.insert(GetTheme(true));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2));
}

// Each index below Count() must yield a ball, as the result is dereferenced unchecked. The
// predicate's bool adds one or zero.
int CountInPool(auto predicate) {
    int count = 0;
    for (int i = 0; i < OpponentBucket::Count(); ++i) count += predicate(*OpponentBucket::GetBall(i));
    return count;
}

TEST_F(Pool, TakesOtherPlayersThenLessonsThenGeneratedOpponents) {
    const auto mix = [] {
        std::vector<int> counts;
        for (const auto type : {OpponentType::Player, OpponentType::Template, OpponentType::AIGenerated}) {
            counts.push_back(CountInPool([type](const OpponentBall& ball) { return ball.Type == type; }));
        }
        return counts;
    };
    TheProfile().UserTag = "me";
    std::vector<LeaderboardPlayer> rows{{.ID = "other"}, {.ID = "me"}};
    // The profile's own row is passed over. That leaves one player and the one lesson of the small
    // tables, and 98 generated opponents fill the pool up to a hundred.
    OpponentBucket::Reload(rows);
    EXPECT_THAT(mix(), ElementsAre(1, 1, 98));

    // After this 149 rows carry the ID "other". Repeated IDs each count as a player, and the pool
    // stops at a hundred, leaving no room for lessons.
    rows.resize(150, rows.front());
    OpponentBucket::Reload(rows);
    EXPECT_THAT(mix(), ElementsAre(100, 0, 0));
}

TEST_F(Pool, AsksForPlayersAtTheStartAndFromTheNinetiethOpponentOn) {
    // Reloading without rows leaves the request for players open, while the empty list further
    // down counts as an answer that held none.
    OpponentBucket::Reload();
    EXPECT_TRUE(OpponentBucket::NeedReload());

    OpponentBucket::Reload({});
    for (int handedOut = 0; handedOut < 105; ++handedOut) {
        EXPECT_EQ(OpponentBucket::NeedReload(), handedOut >= 90) << handedOut;
        // Balls are handed out in pool order and start over after the hundredth, which is why the
        // index is taken modulo 100. The wish for a reload stays on across that turn.
        EXPECT_EQ(OpponentBucket::NextBall(), *OpponentBucket::GetBall(handedOut % 100));
    }
}

TEST_F(Pool, MedalsGrowWithTheStreakAndNeverFallBelowZero) {
    GameData::Instance().LeaderboardScore = 10;
    // The return value is the full loss of 30, but the score holds only 10, so the backend is told
    // of -10 and the score ends at zero. The win then adds 90 to that zero.
    EXPECT_EQ(OpponentBucket::Lose(), -30);
    TheProfile().WinStreak = 3;
    EXPECT_EQ(OpponentBucket::Win(), 90);
    EXPECT_THAT(backend.calls, ElementsAre("medals -10", "medals +90"));
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 90);
    EXPECT_THAT(TakeSaves(), ElementsAre("Archive_Base", "Archive_Backend", "Archive_Base", "Archive_Backend"));
}

TEST_F(Keepers, AreDrawnOnceAndRebuiltAlikeEachAStepStronger) {
    OpponentBucket::Reload();
    TournamentData::GenerateBall(2);
    TournamentData::GenerateAgent(2);
    const std::vector<Agent> keepers = TournamentData::Opponents();
    ASSERT_THAT(keepers, SizeIs(3));
    // The loop's index moves on in the last expectation, so any further check of the same keeper
    // has to stand before it.
    for (int i = 0; const int level : {10, 13, 16}) {
        EXPECT_EQ(keepers[i].KeeperIndex, i);
        EXPECT_EQ(keepers[i].Alliance, kAlliance::Red);
        // Power comes in whole levels of 10%, so it can miss its target by about half a level, or
        // 4.9%, which the tolerance of 0.05 just covers.
        EXPECT_NEAR(CalDeckPower(keepers[i++].Cards) / (1200 * std::pow(1.1, level)), 1, 0.05);
    }

    // The later clock and the refilled pool could give other keepers. Equal ones, and a single
    // save of "Tournament", show that the second GenerateBall kept the stored draw.
    clock.Advance(Clock::kHour);
    OpponentBucket::Reload();
    TournamentData::GenerateBall(2);
    TournamentData::GenerateAgent(2);
    EXPECT_EQ(TournamentData::Opponents(), keepers);
    EXPECT_THAT(TakeSaves(), ElementsAre("Tournament"));
}

// The stored keepers under names that all differ, and otherwise as they were.
Bytes WithDistinctNames(ByteView record) {
    ByteReader reader(record);
    ByteWriter writer;
    const int count = reader.ReadInt32();
    writer.WriteInt32(count);
    for (int i = 0; i < count; ++i) {
        writer.WriteInt32(reader.ReadInt32());
        // The old name is dropped, but it has to be read to bring the reader to the next field.
        reader.ReadString();
        writer.WriteString(fmt::format("Keeper {}", i));
        writer.WriteInt32(reader.ReadInt32());
        writer.WriteString(reader.ReadString());
    }
    return writer.Take();
}

// This ladder has three keepers a grade and two nicknames, so the pool always hands a grade one of them twice.
TEST_F(Keepers, OfOneGradeEachHaveANameOfTheirOwnAndStillTheFormationsTheyHad) {
    for (int grade = 1; grade <= GameConstant::GRADE_MAX; ++grade) {
        TheProfile().Grade = grade;
        TournamentData::Reset();
        OpponentBucket::Reload();
        TournamentData::GenerateBall(grade);
        TournamentData::GenerateAgent(grade);
        const std::vector<Agent> keepers = TournamentData::Opponents();
        std::set<std::string> names;
        for (const Agent& keeper : keepers) {
            names.insert(keeper.UserName);
            EXPECT_EQ(keeper.UserTag, keeper.UserName);
        }
        EXPECT_EQ(std::ssize(names), std::ssize(keepers)) << "grade " << grade;

        Accessor::Deserialize(AccessKey::Tournament, WithDistinctNames(Accessor::Serialize(AccessKey::Tournament)));
        TournamentData::GenerateAgent(grade);
        // Each keeper is copied because its names are overwritten before the comparison. Whatever
        // still differs would mean that a name had influenced the formation.
        for (int i = 0; Agent keeper : keepers) {
            const Agent& unshared = TournamentData::Opponents().at(i++);
            keeper.UserTag = keeper.UserName = unshared.UserName;
            EXPECT_EQ(keeper, unshared) << "grade " << grade;
        }
    }
}

TEST_F(Keepers, OfANewcomersGradeFieldOneCardLess) {
    // A hundred equal rows fill the pool, so whichever ball is drawn carries this code: a spearman
    // on cell 0 and an archer on cell 1.
    const std::vector rows(100, LeaderboardPlayer{.ID = "other", .Url = CodeOf(Hex("05 01 01 01 00  03 01 01 01 01"))});
    OpponentBucket::Reload(rows);
    TournamentData::GenerateBall(1);
    TournamentData::GenerateAgent(1);
    // The archer, last in the code, is gone from the cards and from the deck's layout alike.
    EXPECT_EQ(PiecesOf(TournamentData::Opponents().at(0)), (Pieces{{-1, kSpearman, 0}}));
    EXPECT_EQ(TournamentData::Opponents().at(0).TheDeck.CardCount(), 1);
}

TEST_F(Keepers, BeatingThemAllPromotesAndStoresThatAtOnce) {
    Profile& profile = TheProfile();
    OpponentBucket::Reload();
    TournamentData::GenerateBall(1);
    TakeSaves();
    // Three bits are set, but the second keeper's is missing and bit 30 belongs to no keeper.
    // Counting set bits would therefore promote wrongly; the three low bits themselves have to be
    // there.
    profile.GradeGates = 0b101 | 1 << 30;
    EXPECT_FALSE(TournamentData::Adjustment());
    EXPECT_THAT(TakeSaves(), IsEmpty());

    profile.GradeGates = 0b111;
    EXPECT_TRUE(TournamentData::Adjustment());
    EXPECT_EQ(std::pair(profile.Grade, profile.GradeGates), std::pair(2, 0));
    EXPECT_THAT(TakeSaves(), ElementsAre("Archive_Base", "Tournament"));
    // The record is a count of zero: the beaten grade's keepers are cleared, so the next grade can
    // draw its own.
    EXPECT_EQ(Accessor::Serialize(AccessKey::Tournament), Hex("00000000"));

    profile.Grade = 24;
    // The first turn promotes from 24 to 25, the highest grade. The second finds all gates open
    // there and must still refuse.
    for (const bool promoted : {true, false}) {
        profile.GradeGates = 0b111;
        EXPECT_EQ(TournamentData::Adjustment(), promoted);
    }
    // The backend hears of the grade once it is saved, with the dues.
    EXPECT_THAT(backend.calls, IsEmpty());
}

}  // namespace
}  // namespace plinth::test
