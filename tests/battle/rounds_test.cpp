/*
 * Checks how rounds and whole battles are decided, what becomes of units, handles and buffs on the
 * way, and the queue, statistics, lookups and throws behind them. Some tests play a whole practice
 * battle and read its trace; others put fighters into an Arena, change them by hand and run to a
 * given tick. Most of them work on global battle objects, in which the two nexuses come before the
 * troops.
 */
#include <gmock/gmock.h>

#include "apps/sim/headless_battle.h"
#include "apps/sim/trace_recorder.h"
#include "base/text.h"
#include "battle/arena/arena.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_lookups.h"
#include "battle/core/battle_object.h"
#include "battle/core/battle_queue.h"
#include "battle/core/battle_statistics.h"
#include "battle/entities/entity_handle.h"
#include "battle/projectiles/ballistics.h"
#include "core/tables/table_data_manager.h"
#include "core/tables/table_file.h"
#include "data/model/game_data.h"

namespace plinth::test {
namespace {

using enum kAlliance;

// Relies on the nexuses being the first two units, blue before red, so it needs a battle in which
// both have been created.
Unit& NexusOf(kAlliance side) { return *BattleObject::Instance().Units()[side == Blue ? 0 : 1]; }

TEST(Round, PlacesATroopEveryTenTicksAndEndsWithTheWinnersLeaving) {
    // They stand at z = -0.5 and 0.5, and the fight begins at 22.
    LoadRoster(WriteRoster({Fighter(), Fighter().Harmless().Health(100)}));
    sim::TraceRecorder trace;
    sim::FightPractice(Lone(1001, {0, 0, 6.4f}), Lone(1002, {0, 0, 6.4f}), 0);

    // A state line gives the tick, the unit and its new state; a hit line gives attacker, target,
    // damage and the health left. Units 1 and 2 are the nexuses, and the troops 3 and 4 arrive at
    // 10 and 20. The blow at 32 takes all 100 health of unit 4, and one tick later the red nexus
    // falls and the round ends.
    EXPECT_EQ(trace.Text(),
              "0 state 1 1\n0 state 2 1\n0 state 1 3\n0 state 2 3\n"  // the nexuses
              "10 state 3 1\n12 state 3 8\n20 state 4 1\n"
              "22 state 1 3\n22 state 2 3\n22 state 3 3\n22 state 4 3\n22 state 3 4\n22 state 4 5\n"
              "32 hit 3 4 100 0\n32 state 4 2\n"
              "33 state 2 2\n33 state 3 8\n33 state 3 7\n33 end blue\n");
}

TEST(Round, LeavesANexusThatFellBeforeTheFightFallen) {
    LoadRoster(WriteRoster({Fighter()}));
    const struct {
        bool blueIsEmpty;
        std::string fallen;
        kAlliance winner;
    } cases[] = {{true, " state 1 ", Red}, {false, " state 2 ", Blue}};
    for (const auto& [blueIsEmpty, fallen, winner] : cases) {
        const Agent troop = Lone(1001, {0, 0, 6.4f});
        sim::TraceRecorder trace;
        EXPECT_EQ(sim::FightPractice(blueIsEmpty ? Agent{} : troop, blueIsEmpty ? troop : Agent{}, 0).winner, winner);

        std::string story;
        for (const std::string_view line : Split(trace.Text(), '\n')) {
            // The spaces around the number keep unit 1 from matching unit 10. A third line in the
            // story would mean that the start of the fight had revived the fallen nexus.
            if (line.find(fallen) != std::string_view::npos) story.append(line) += ';';
        }
        EXPECT_EQ(story, "0" + fallen + "1;0" + fallen + "2;") << fallen;
    }
}

TEST(Round, IsLostByANexusBeforeByTroopsAndOnATie) {
    const struct {
        std::vector<int> fallen;  // blue nexus, red nexus, blue troop, red troop
        kAlliance winner;
    } cases[] = {{{}, Clear}, {{0, 3}, Red}, {{1, 2}, Blue}, {{0, 1}, Red}, {{2, 3}, Red}, {{3}, Blue}};
    // A nexus outweighs troops: {0, 3} costs blue its nexus and red its troop, and Red wins. Where
    // both sides lose the same, as in {0, 1} and {2, 3}, the round also goes to Red.
    for (const auto& [fallen, winner] : cases) {
        Arena arena({Fighter().At(0, -3)}, {Fighter().At(0, 3)});
        for (const int index : fallen) BattleObject::Instance().Units()[index]->SetHealth(0);
        arena.RunTo(1);
        EXPECT_EQ(BattleQueue::Instance().Result(), winner) << testing::PrintToString(fallen);
    }
}

TEST(Round, LeavesADyingWinnerDead) {
    Arena arena({Fighter().At(0, -3), Fighter().At(1, -3)}, {Fighter().At(0, 3)});
    // This unit dies in the very tick in which its side wins, so the order to leave must pass it
    // by.
    arena.Blue(0).SetHealth(0);
    NexusOf(Red).SetHealth(0);
    arena.RunTo(1);
    EXPECT_EQ(arena.Blue(0).State(), EntityState::Death);
    EXPECT_EQ(arena.Blue(1).State(), EntityState::Leave);
}

TEST(Round, KeepsUnitsOnTheRoadAndTurnsThemInAtItsEnd) {
    Arena arena({Fighter().Harmless().Walking("Medium").At(7, 6)}, {Fighter().Harmless().At(0, -5)});
    arena.RunTo(15);
    EXPECT_NEAR(arena.Blue().Position().x, 5.1f, 1e-5f);
    EXPECT_EQ(arena.Blue().Towards(), (Vec3{0, 0, 1}));
    arena.RunTo(25);
    EXPECT_LT(arena.Blue().Towards().x, -0.8f);
}

TEST(EntityHandle, ReadsADestroyedEntityUntilTheRoundIsCleared) {
    Arena arena({Fighter(), Fighter().At(3, 0)}, {Fighter().At(0, 8)});
    const EntityHandle<Unit> handle = arena.Blue();
    arena.Blue().SetHealth(0);
    arena.RunTo(5);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->Alive());

    BattleCore::Instance().Restart(false);
    EXPECT_EQ(handle.Get(), nullptr);
    // IDs start again at 1, so the number behind an old handle can come round again. The handle
    // must read as null instead of finding a new unit.
    EXPECT_EQ(NexusOf(Blue).ID(), 1);
}

TEST(Buff, RunsItsPeriodsAndIsReplacedByTheNextOfItsAbility) {
    Arena arena({Fighter().At(0, -3)}, {Fighter().At(0, 3)});
    std::string story;
    const auto install = [&](char name) {
        // Both buffs carry the same 7, so installing b detaches a, which has run one of its two
        // periods: "a.". Then b runs its first period at once and its second ten ticks later, and
        // is detached: "b" and "b.".
        auto buff = std::make_unique<Buff>(7, 1, 10);
        buff->SetPeriodCount(2);
        buff->OnPeriod = [&story, name](Buff&, Entity&) { story += name; };
        buff->OnDetach = [&story](Buff&, Entity&) { story += '.'; };
        Buff::Install(arena.Blue(), std::move(buff));
    };
    install('a');
    arena.RunTo(9);
    install('b');
    arena.RunTo(18);
    EXPECT_EQ(story, "a.b");
    arena.RunTo(40);
    EXPECT_EQ(story, "a.bb.");
}

TEST(BattleQueue, DecidesEachModeByItsOwnRuleAndRewinds) {
    using enum BattleQueueMode;
    // CloseFight plays every round, even at two to nothing. BestOf stops once a side has the
    // majority, as after two of three. In KOF, Blue loses one agent and then beats both of Red's.
    // Conquest ends here with Red's second win. An even split goes to Red.
    const struct {
        BattleQueueMode mode;
        int perSide;
        std::vector<kAlliance> rounds;
        kAlliance winner;
    } cases[] = {
        {CloseFight, 3, {Blue, Blue, Red}, Blue},
        {CloseFight, 2, {Red, Blue}, Red},
        {BestOf, 3, {Red, Red}, Red},
        {BestOf, 2, {Red, Blue}, Red},
        {KOF, 2, {Red, Blue, Blue}, Blue},
        {Conquest, 2, {Blue, Red, Red}, Red},
    };
    for (const auto& [mode, perSide, rounds, winner] : cases) {
        BattleQueue queue;
        queue.Init(mode);
        for (int i = perSide; i > 0; --i) {
            queue.AddBlue({.KeeperIndex = i});
            queue.AddRed({.KeeperIndex = i});
        }
        for (const kAlliance round : rounds) {
            // Checked before each round, so a battle decided too early fails as well as one
            // decided wrongly.
            ASSERT_EQ(queue.Result(), Clear);
            queue.NextRound(round);
        }
        EXPECT_EQ(queue.Result(), winner);

        queue.Restore();
        EXPECT_FALSE(queue.IsFresh());
        EXPECT_EQ(queue.VictoryCount(), 0);
        EXPECT_EQ(queue.CurrentRed()->KeeperIndex, 1);
    }
}

TEST(BattleQueue, EndsABattleOfEvenlySplitRoundsLostByBlue) {
    LoadRoster(WriteRoster({Fighter().Walking("Fast"), Fighter().Harmless().Health(100)}));
    const auto side = [](kAlliance alliance, int entry) {
        Agent agent = Lone(entry, {0, 0, 6.4f});
        agent.Alliance = alliance;
        agent.OracleID = alliance == Blue ? kOracleID::Oracle1 : kOracleID::Oracle2;
        return agent;
    };
    // The swordsman beats the dummy, and each side fields each of them once.
    BattleQueue& queue = BattleQueue::Instance();
    // Agents added last fight first. Blue's swordsman meets the dummy and wins, then blue's dummy
    // meets red's swordsman and loses: one round each, which gives Red the battle.
    queue.Init(BattleQueueMode::BestOf);
    queue.AddBlue(side(Blue, 1002));
    queue.AddBlue(side(Blue, 1001));
    queue.AddRed(side(Red, 1001));
    queue.AddRed(side(Red, 1002));
    GameData::Instance().OracleID = kOracleID::Oracle1;
    BattleCore::Instance().Init(BattleMode::Practice, 0, 0);

    std::vector<kAlliance> rounds;
    Subscriptions heard;
    heard.On(NotificationName::NotifyBattleRoundEnd, [&] { rounds.push_back(queue.Victory()); });
    heard.On(NotificationName::NotifyBattleEnd, [&] { rounds.push_back(queue.Victory()); });
    EXPECT_EQ(sim::RunBattle().winner, Red);
    // The first entry comes from the end of a round and the second from the end of the battle. If
    // the last round sent both notifications, there would be three.
    EXPECT_EQ(rounds, (std::vector{Blue, Red}));
    EXPECT_EQ(BattleCore::Instance().State(), BattleCoreState::End);
}

TEST(BattleStatistics, SumsByKindForOneOwner) {
    using enum kOracleID;
    BattleStatistics statistics;
    statistics.RecordDamage(Oracle1, 1001, 3, 30);
    statistics.RecordDamage(Oracle1, 1002, 4, 20);
    statistics.RecordDamage(Oracle2, 1002, 6, 99);
    statistics.RecordDamage(Oracle1, 1002, 5, 20);
    statistics.RecordDamage(Oracle1, 1002, 4, 5);
    statistics.RecordSurvival(Oracle1, 1002, 4, 250);
    statistics.RecordSurvival(Oracle1, 1002, 5, 100);

    // Entry 1002 dealt 20 + 5 through unit 4 and 20 through unit 5: two units, 45 in all. The
    // larger total comes first, and the 99 of the other owner is left out.
    EXPECT_EQ(statistics.GetDamage(Oracle1), (std::vector<DamageTotal>{{1002, 2, 45}, {1001, 1, 30}}));
    // The longest survival counts, not the sum of 350.
    EXPECT_EQ(statistics.GetSurvival(Oracle1, 1002), 250);
    EXPECT_EQ(statistics.GetSurvival(Oracle2, 1002), 0);
}

TEST(Lookups, FindLabelsTimesAndImpactSounds) {
    EXPECT_EQ(BattleHelper::GetSortMaskLabel(1).key, LocalText::TARGETS_GROUND.key);
    EXPECT_EQ(BattleHelper::GetSortMaskLabel(3).key, LocalText::TARGETS_GROUND_AND_AIR.key);
    EXPECT_EQ(BattleHelper::GetSortMaskLabel(5).key, LocalText::TARGETS_BUILDING.key);
    EXPECT_TRUE(BattleHelper::GetSortMaskLabel(8).key.empty());
    // At 40 frames a second, 2500 of them are 62.5 seconds, and the half is dropped.
    EXPECT_EQ(BattleHelper::TimeFrameToTimeString(2500), "1:02");

    ByteWriter tables;
    // Both rows have the same keys, and the later one is found.
    TableFile::WriteSheet<ImpactSoundTableData>(tables, {{1, "Claw", "bare", "old"}, {2, "Claw", "bare", "rip"}});
    LoadRoster(tables.View());
    EXPECT_EQ(BattleHelper::GetImpactSoundName("Claw", "Cloth"), "rip");
    EXPECT_EQ(BattleHelper::GetImpactSoundName("Claw", "None"), "");
    EXPECT_EQ(BattleHelper::GetImpactSoundName("Wood", "Cloth"), "");
}

TEST(Ballistics, ReachesATargetThrownAboveTheCeiling) {
    // Twenty ticks up to a height of 5.
    const Vec3 velocity = BattleHelper::CalcParabolaInitVelocity({}, {0, 5, 2}, 4, -0.025f);
    // A speed of 0.5 that loses 0.025 a tick lasts 20 ticks and climbs 5, the target's own height,
    // since the ceiling of 4 lies below it. Covering 2 in 20 ticks takes 0.1 a tick.
    EXPECT_FLOAT_EQ(velocity.y, 0.5f);
    EXPECT_FLOAT_EQ(velocity.z, 0.1f);
}

TEST(Ballistics, FindsBothArcsOfAThrowWithinReach) {
    // At 0.5 a tick under 0.025, the farthest throw is 10; half of it takes 15 or 75 degrees.
    const auto arcs = BattleHelper::CalcParabolaInitVelocities({}, {0, 0, 5}, 0.5f, -0.025f);
    ASSERT_TRUE(arcs);
    // The upward parts of 0.5 at 15 and 75 degrees.
    EXPECT_NEAR(arcs->lower.y, 0.1294f, 1e-4f);
    EXPECT_NEAR(arcs->upper.y, 0.4830f, 1e-4f);
    EXPECT_FALSE(BattleHelper::CalcParabolaInitVelocities({}, {0, 0, 11}, 0.5f, -0.025f));
}

}  // namespace

}  // namespace plinth::test
