/*
 * Plays battles, or leaves them midway, and checks what the outcome does to the player's profile
 * and which notifications it sends. The fixture builds a known profile on a small set of tables;
 * Launch fills the queue and initialises the core, and Fight also runs the battle to its end.
 * Tests set counters such as WinStreak, fight, and then read the profile and what the
 * subscriptions have collected. Queue, core and game data are global, so a second fight in a test
 * builds on the first.
 */
#include <gmock/gmock.h>

#include "apps/sim/headless_battle.h"
#include "battle/arena/roster.h"
#include "battle/core/battle_clock.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "battle/core/battle_statistics.h"
#include "battle/core/launch.h"
#include "core/notifications/subscriptions.h"
#include "core/tables/rows.h"
#include "core/tables/table_file.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/opponents/opponent_bucket.h"
#include "data/reset.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"
#include "data/rules/share_code.h"
#include "support/log_capture.h"
#include "support/virtual_clock.h"

namespace plinth::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Entries follow the order of the fighters that Tables hands to WriteRoster, starting at 1001, so
// a fighter put in front of these would shift all three.
constexpr int kSwordsman = 1001;
constexpr int kDummy = 1002;
constexpr int kChampion = 1003;
constexpr int kTheme = 4;
constexpr int kGemPrize = 1;
constexpr int kCardPrize = 2;
constexpr Vec3 kFront{0.9f, 0, 3.6f};

Bytes Tables() {
    std::vector<AchievementTableData> achievements;
    for (const auto& [first, last] : {std::pair(1001, 1005), std::pair(1101, 1107), std::pair(4001, 4010)}) {
        for (int entry = first; entry <= last; ++entry) {
            achievements.push_back({.Entry = entry, .MaxValue = 1000, .Param1 = entry == 4004 ? 60 : 2});
        }
    }
    ByteWriter out;
    TableFile::WriteSheet(out, achievements);
    TableFile::WriteSheet<LadderTableData>(out, {{.Entry = 1, .Theme = kTheme, .WinScore = 5}});
    TableFile::WriteSheet<NicknameTableData>(out, {{1, "Nick"}});
    TableFile::WriteSheet<CardExtraTableData>(out, {{.Entry = 1000}});
    TableFile::WriteSheet<StreakTableData>(
        out, {{0, kGemPrize, 3, ItemType::Gem, 0, 25}, {0, kCardPrize, 20, ItemType::Card, 1000, 2}});

    const Fighter swordsman = Fighter().Walking("Fast");
    Bytes tables = WriteRoster({swordsman, Fighter().Harmless().Health(100).Cost(2),
                                Fighter(swordsman).Damage(5000).Cost(3), Fighter().Cost(4)});
    tables.insert(tables.end(), out.View().begin(), out.View().end());
    return tables;
}

/// A player whose first deck is one swordsman, who beats a dummy and falls to a champion.
class Player : public testing::Test {
protected:
    // The order counts: the profile must exist before it is given a name, and Field creates a card
    // from its table entry, so the tables are loaded first. Subscribing last keeps anything sent
    // during the set-up out of the lists.
    Player() {
        ResetPlayerData();
        LoadRoster(Tables());
        data.Init();
        data.TheProfile = std::make_unique<Profile>();
        TheProfile().UserName = "Me";
        Field(0, kSwordsman);

        heard.On<std::string>(NotificationName::NotifySaveProfile, [this](auto key) { saves.push_back(key); });
        heard.On<std::string>(NotificationName::NotifySceneLoad, [this](auto name) { scenes.push_back(name); });
        heard.On<NotifyBattleResult>(NotificationName::NotifyBattleEnd, [this](auto end) { result = end; });
        heard.On(NotificationName::NotifyBattlePassGate, [this] { ++gatesPassed; });
    }
    ~Player() override { ResetPlayerData(); }

    // The deck is given just the card's ID and place, so the card has to be added to the profile
    // as well. The returned pointer lets a test raise the card's level afterwards.
    static CardPtr Field(int deck, int entry) {
        auto card = std::make_shared<Card>(Card::Create(entry));
        TheProfile().AddCard(card);
        TheProfile().GetDeck(deck)->AddCard(card->ID(), kFront);
        return card;
    }

    /// One round against each of these, the first of them keeper 0.
    void Launch(BattleMode mode, const std::vector<int>& enemies) {
        queue.Init(BattleQueueMode::CloseFight);
        // The queue fields the agent added last first, so the enemies go in backwards: of two,
        // index 1 is added before index 0, and index 0 fights first. The cast to int matters, as
        // an unsigned i would always be >= 0 and the loop would not end.
        for (int i = static_cast<int>(enemies.size()) - 1; i >= 0; --i) {
            Agent enemy = Lone(enemies[i], kFront);
            enemy.BecomeOpponent("Them");
            enemy.KeeperIndex = i;
            queue.AddRed(enemy);
            GameHelper::CreateBlueAgent();
        }
        BattleCore::Instance().Init(mode, kTheme, 7);
    }

    void Fight(BattleMode mode, const std::vector<int>& enemies) {
        Launch(mode, enemies);
        sim::RunBattle();
    }

    static std::vector<int> AchievementsMoved() {
        std::vector<int> entries;
        for (const auto& [entry, achieve] : TheProfile().Achievements) {
            if (entry > 4000 && achieve.Progress > 0) entries.push_back(entry);
        }
        return entries;
    }

    VirtualClock clock;
    GameData& data = GameData::Instance();
    BattleQueue& queue = BattleQueue::Instance();
    std::vector<std::string> saves;
    std::vector<std::string> scenes;
    NotifyBattleResult result{};
    int gatesPassed = 0;
    // Has to stay the last member: it is then destroyed first, while the lists, result and counter
    // that its handlers write to still exist.
    Subscriptions heard;
};

TEST_F(Player, HasAWonMatchBookedRewardedAndSaved) {
    Profile& profile = TheProfile();
    // One more win makes both of these 3. As the third win it earns a box and sets Win back to 0,
    // and as a streak of 3 it meets the gem prize added below.
    profile.Win = profile.WinStreak = 2;
    profile.Records.resize(20);
    data.CurrentStreakRewardDict.Add(3, kGemPrize);
    // Damage under the id that the swordsman will get as the first troop. The battle must not
    // count it: one blow at the dummy's 100 health gives the 100 expected under 1101, and this
    // would make it 200.
    BattleStatistics::Instance().RecordDamage(kOracleID::Oracle1, kSwordsman, 3, 100);
    Fight(BattleMode::Match, {kDummy});

    EXPECT_TRUE(result.Win);
    EXPECT_EQ(result.Score, 15);
    EXPECT_EQ(result.BonusType, ItemType::Gem);
    EXPECT_EQ(profile.Gem(), 25);
    EXPECT_EQ(profile.BoxList().size(), 1U);
    EXPECT_EQ(profile.Win, 0);

    const std::vector agents{*queue.LastBlue(), *queue.LastRed()};
    EXPECT_EQ(profile.Records.size(), 20U);
    EXPECT_EQ(profile.Records.back(), (Record{1, Clock::Now(), kTheme, 7, agents, kAlliance::Blue}));

    // Read after the battle, with the clock still at its last tick. The three time statistics must
    // equal it, and a key beyond these eight would fail the match.
    const int ticks = BattleClock::Tick();
    const std::map<int, std::int64_t> statistics{{1001, 1}, {1101, 100},   {2001, 1},     {2002, 1},
                                                 {2004, 3}, {3001, ticks}, {3002, ticks}, {3003, ticks}};
    EXPECT_THAT(profile.Statistics, testing::UnorderedElementsAreArray(statistics));
    EXPECT_EQ(profile.Achievements.At(1107).Progress, 15);
    EXPECT_THAT(AchievementsMoved(), ElementsAre(4001, 4004, 4007, 4008));

    // Last, so that they hold the rewards too.
    EXPECT_THAT(std::span(saves).last(4),
                ElementsAre(AccessKey::Base, AccessKey::Records, AccessKey::Achievements, AccessKey::Statistics));
}

TEST_F(Player, KeepsCountingWinsWithFullSlotsAndIsPaidForLongStreaks) {
    Profile& profile = TheProfile();
    for (int slot = 0; slot < 4; ++slot) profile.AddBox({.Index = slot, .Medal = slot == 2 ? 0 : 3});
    profile.Win = 2;
    profile.WinStreak = 12;
    data.CurrentStreakRewardDict.Add(14, kCardPrize);

    Fight(BattleMode::Match, {kDummy});
    EXPECT_EQ(profile.Win, 3);
    EXPECT_EQ(profile.GetBox(2)->Medal, 1);

    // Launch fills the queue anew, so this win counts where a replay would not. It takes the
    // streak from 13 to 14, the length that the card prize was added for.
    Fight(BattleMode::Match, {kDummy});
    EXPECT_EQ(profile.GetBox(2)->Medal, 1);
    EXPECT_EQ(profile.CardDict().size(), 3U);
}

TEST_F(Player, LosesTheStreakAndMedalsWithAMatch) {
    TheProfile().WinStreak = 4;
    data.LeaderboardScore = 20;
    Fight(BattleMode::Match, {kChampion});

    EXPECT_EQ(result.Score, -5);
    EXPECT_EQ(TheProfile().WinStreak, 0);
    EXPECT_EQ(TheProfile().Records.back().Winner, kAlliance::Red);
    EXPECT_EQ(TheProfile().Statistics.size(), 2U);
    EXPECT_TRUE(TheProfile().Achievements.empty());
    EXPECT_THAT(saves, IsSupersetOf({AccessKey::Base, AccessKey::Records, AccessKey::Statistics}));
}

TEST_F(Player, LosesAMatchThatNobodyHasWonInTime) {
    TheProfile().WinStreak = 4;
    data.LeaderboardScore = 20;
    // With a dummy on each side nobody can do harm, so the round runs until the tick limit, which
    // counts as a loss.
    Field(1, kDummy);
    TheProfile().SetDeckIndex(1);
    int ends = 0;
    Subscriptions counted;
    counted.On(NotificationName::NotifyBattleEnd, [&] { ++ends; });
    Fight(BattleMode::Match, {kDummy});

    EXPECT_EQ(BattleClock::Tick(), BattleCore::ROUND_TICK_LIMIT);
    EXPECT_EQ(BattleCore::Instance().State(), BattleCoreState::End);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(result.Win);
    EXPECT_EQ(result.Score, -5);
    EXPECT_EQ(TheProfile().WinStreak, 0);
    EXPECT_EQ(TheProfile().Records.back().Winner, kAlliance::Red);
    EXPECT_THAT(saves, IsSupersetOf({AccessKey::Base, AccessKey::Records, AccessKey::Statistics}));
}

TEST_F(Player, LosesTheStreakByLeavingOnlyAFreshMatchThatIsUndecided) {
    using enum BattleCoreState;
    using enum BattleMode;
    // Each case starts at a streak of 4, so the expected value tells what happened: 0 means that
    // leaving ended it, 5 that the win has counted, and 4 that it was left alone, because the mode
    // is not Match or the queue was restored first.
    const struct {
        BattleMode mode;
        bool fresh;
        std::vector<int> enemies;
        BattleCoreState leftIn;
        int streak;
    } cases[] = {
        {Match, true, {kDummy}, Formating, 0},     {Match, true, {kDummy}, Ready, 0},
        {Match, true, {kDummy}, Fighting, 0},      {Match, true, {kDummy, kDummy}, Resulting, 5},
        {Match, true, {kDummy}, End, 5},           {Match, false, {kDummy}, Fighting, 4},
        {Practice, true, {kDummy}, Fighting, 4},   {Inspect, true, {kDummy}, Fighting, 4},
        {Tournament, true, {kDummy}, Fighting, 4},
    };
    for (const auto& [mode, fresh, enemies, leftIn, streak] : cases) {
        TheProfile().WinStreak = 4;
        Launch(mode, enemies);
        if (!fresh) queue.Restore();

        BattleCore& core = BattleCore::Instance();
        core.Start();
        // The state is tested before each tick, so the loop stops as soon as the wanted one is
        // reached. If that never happens, the bound of 1000 ends it and the ASSERT reports it.
        for (int tick = 0; tick < 1000 && core.State() != leftIn; ++tick) {
            core.Tick();
            // Calling Fight() would move the core on from Ready, so the case that leaves in Ready
            // goes without it.
            if (leftIn != Ready) core.Fight();
        }
        ASSERT_EQ(core.State(), leftIn);
        // What the battle page asks about before it leaves.
        EXPECT_EQ(core.EscapeEndsStreak(), streak == 0) << static_cast<int>(mode) << fresh << static_cast<int>(leftIn);
        core.Escape();
        EXPECT_EQ(TheProfile().WinStreak, streak) << static_cast<int>(mode) << fresh << static_cast<int>(leftIn);
    }
}

TEST_F(Player, PassesEachGateOnceInASeries) {
    TheProfile().GradeGates = 0b001;
    // The keeper's index picks the bit. Keeper 0 is beaten, but its bit was set already; keeper 1
    // wins; keeper 2 is beaten and adds 0b100, which makes 0b101 with a single gate notification.
    // GradeWins counts both victories.
    Fight(BattleMode::Tournament, {kDummy, kChampion, kDummy});

    EXPECT_EQ(queue.Result(), kAlliance::Blue);
    EXPECT_EQ(TheProfile().GradeGates, 0b101);
    EXPECT_EQ(gatesPassed, 1);
    EXPECT_EQ(data.GradeWins, 2);
    EXPECT_THAT(saves, ElementsAre(AccessKey::Base, AccessKey::Base));
    EXPECT_TRUE(TheProfile().Records.empty());
}

TEST_F(Player, GainsNothingFromARepeatOrFromPractice) {
    Fight(BattleMode::Match, {kDummy});
    // Drops the saves of the real match, so that one made by the repeat or the practice battle
    // would show.
    saves.clear();
    queue.Restore();
    EXPECT_EQ(sim::RunBattle().winner, kAlliance::Blue);
    Fight(BattleMode::Practice, {kDummy});

    EXPECT_EQ(TheProfile().WinStreak, 1);
    EXPECT_EQ(TheProfile().Records.size(), 1U);
    EXPECT_THAT(saves, testing::IsEmpty());
}

TEST_F(Player, PractisesWithTheFirstDeckAgainstTheSecond) {
    Field(1, kChampion);
    GameHelper::StartTeam1VsTeam2Game();

    EXPECT_THAT(scenes, ElementsAre("Road"));
    EXPECT_EQ(BattleCore::Instance().MapEntry(), kTheme);
    EXPECT_EQ(queue.CurrentBlue()->UserName, "Team One");
    EXPECT_EQ(queue.CurrentRed()->UserTag, "T800");
    EXPECT_EQ(sim::RunBattle().winner, kAlliance::Red);
}

TEST_F(Player, InspectsAPublishedFormationOrElseAGeneratedOne) {
    const LogCapture log;
    const Agent published = Lone(kChampion, kFront);
    // The champion costs 3, so this cost shows that red fields the published formation and not a
    // generated one, which costs 12.
    GameHelper::StartInspectGame({.Name = "Ann", .Url = GameHelper::DeckToBase64(published.TheDeck, published.Cards)});
    EXPECT_EQ(GameHelper::CalDeckCost(queue.CurrentRed()->Cards), 3);

    GameHelper::StartInspectGame({.Name = "Bob", .Url = "?"});
    EXPECT_EQ(BattleCore::Instance().Mode(), BattleMode::Inspect);
    EXPECT_EQ(queue.CurrentRed()->UserName, "Bob");
    EXPECT_EQ(GameHelper::CalDeckCost(queue.CurrentRed()->Cards), 12);
}

TEST_F(Player, MeetsShortHandedOpponentsAsARookieAndStrongerOnesOnAStreak) {
    OpponentBucket::Reload();
    data.RookieNumber = 1;
    GameHelper::StartMatchGame(true);
    EXPECT_LT(GameHelper::CalDeckCost(queue.CurrentRed()->Cards), 12);
    GameHelper::StartMatchGame(false);
    EXPECT_EQ(GameHelper::CalDeckPower(queue.CurrentRed()->Cards), 1200);
    EXPECT_THAT(scenes, ElementsAre("Road"));

    // A power of 100 + 4759, times 0.9 + 30 × 0.033, give or take 4 % and half a level.
    Field(0, kChampion)->SetLevel(30);
    TheProfile().WinStreak = 30;
    GameHelper::StartMatchGame(false);
    // 4859 × 1.89 is 9183.5, and 4 % of that is 367. The other 333 of the tolerance are left for
    // rounding to whole levels.
    EXPECT_NEAR(GameHelper::CalDeckPower(queue.CurrentRed()->Cards), 9183, 700);
}

}  // namespace

}  // namespace plinth::test
