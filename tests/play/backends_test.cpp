/*
 * Plays whole sessions of the game against a dead back end, none, or a real server process, and
 * checks what is kept, replayed and shown. Each test starts the game through LaunchOn, where the
 * player's name picks the folder, so launching again with the same name is a restart and another
 * name is another player. Rearrange and WatchBattle drive the screens, and Parts turns the profile
 * into bytes to compare before and after.
 */
#include <ranges>

#include <netinet/in.h>
#include <sys/socket.h>

#include "battle/core/battle_clock.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/accessor.h"
#include "data/model/formation_grid.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"
#include "front/home/unit_statue.h"
#include "online/descriptor.h"
#include "online/harness/server_process.h"
#include "play/fixture/menu_test.h"
#include "screen/framework/virtual_list.h"

namespace plinth {
namespace {

using engine::Vec2;

/// A port of the loopback at which calls are refused or, if it listens, never answered.
class DeadPort {
public:
    // The address leaves the port at zero, so bind lets the system choose a free one and
    // getsockname must follow to learn which. Without listen a connection is refused; with it the
    // system accepts the connection into the queue, but nothing here ever reads or answers.
    explicit DeadPort(bool listens) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_socket.Number(), reinterpret_cast<sockaddr*>(&address), size);
        getsockname(_socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
        if (listens) listen(_socket.Number(), 1);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }

    std::string url;

private:
    // Holds the port for as long as the object lives, so no other process can take it and answer.
    online::Descriptor _socket{socket(AF_INET, SOCK_STREAM, 0)};
};

class BackendsTest : public MenuTest {
protected:
    struct Ending {
        kAlliance winner;
        int tick;

        bool operator==(const Ending&) const = default;
    };

    // Empty, so that each test launches by itself once its back end is there.
    void SetUp() override {}

    // An empty url is passed on as it is, for a game without a back end. A game from an earlier
    // call is replaced, and the new one reads the same folder if the player is the same.
    void LaunchOn(const std::string& url, const std::string& player = "player") {
        LaunchOptions options = TestOptions(folder.Path() / player);
        options.backendUrl = url;
        game.emplace(options);
        // Connected before the first wait, so the frames that load the home scene also end with
        // WaitForAnswers.
        game->TheEngine().frameEnded.Connect([] { GlobalNetwork::Instance()->WaitForAnswers(); });
        game->WaitForScene(SceneName::Home);
        game->Wait(0.2f);
        SkipTutorial();
    }

    /// Moves the piece at the front of the board one column to the left, and fuses the belt's first statue into it.
    void Rearrange() {
        const auto onBoard = [&](Vec2 point) { return game->Get("TheChessboard").ToWorld()(point); };
        Open("ClickTip");
        game->Wait(0.2f);
        // A column is 180 wide, so a piece centred at x = 0 goes to -180. The tap that follows
        // selects it as the one to be fed.
        game->Drag(onBoard({0, 216}), onBoard({-180, 216}));
        game->TapAt(onBoard({-180, 216}));

        const auto statues = game->Get("StatueBeltPanel").FindAll<UnitStatue>();
        const auto spare = std::ranges::find_if(statues, [](const UnitStatue* statue) {
            return statue->IsRunning() && std::abs(statue->Object().WorldPosition().x) < 300;
        });
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_NE(spare, statues.end());
        const Vec2 from = (*spare)->Object().WorldPosition();
        // Keeps x unchanged, because a sideways move would scroll the belt instead of lifting the
        // statue.
        game->Drag(from, {from.x, game->Centre("UnitResumePanel").y});
        Open("GoBackPanel/Back");
    }

    /// From the loading screen, through the battle, to the home screen.
    Ending WatchBattle() {
        game->WaitUntil([&] { return game->Sees("PromptPanel"); }, 30);
        game->Tap("PromptPanel");
        game->WaitUntil([&] { return game->Sees("BattleResult"); }, 300);
        // Taken while the result is still on screen, before the exit button leaves the battle. The
        // tick makes the comparison strict: the same winner at another moment is a different
        // ending.
        const Ending ending{BattleQueue::Instance().Result(), BattleClock::Tick()};
        game->Wait(1);
        game->Tap("BattleResult/ExitButton");
        game->WaitForScene(SceneName::Home);
        game->Wait(0.2f);
        return ending;
    }

    // Serialized bytes let a test compare everything under a key without naming its fields. By
    // default that is every key in AccessKey::Keys.
    static std::vector<Bytes> Parts(std::span<const std::string_view> keys = AccessKey::Keys) {
        std::vector<Bytes> parts;
        for (const std::string_view key : keys) parts.push_back(Accessor::Serialize(key));
        return parts;
    }
};

// The parameter is passed to DeadPort: true listens and stays silent, false refuses.
class AbsentBackend : public BackendsTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, AbsentBackend, testing::Bool(), [](auto test) { return test.param ? "Silent" : "Down"; });

TEST_P(AbsentBackend, TheGameIsPlayedAndKeptAllTheSame) {
    const DeadPort backend(GetParam());
    LaunchOn(backend.url);
    const Deck firstDeck = TheProfile().GetCurrentDeck();
    // One less than now, because the fuse in Rearrange uses up a card.
    const std::size_t cards = TheProfile().CardDict().size() - 1;
    Rearrange();
    EXPECT_NE(TheProfile().GetCurrentDeck(), firstDeck);

    const int gems = GetRow<ShopTableData>(1).Price;
    // Exactly the price, so the failed purchase can't be for want of gems. The same amount must
    // still be shown after the restart.
    TheProfile().SetGem(gems);
    Open("TopPanel/Shop");
    Open("ItemStatues/Item0/PriceButton");
    Open("UnlockedCardPopup/Confirm");
    EXPECT_EQ(Hint(), LocalText::HINT_PURCHASE_FAILED());
    Open("UnlockedCardPopup/CloseButton");
    Open("ShopPopup/CloseButton");

    game->Tap("GameModesPanel/Match");
    WatchBattle();
    const std::array keys{AccessKey::Base, AccessKey::Decks, AccessKey::Statistics};
    const auto played = Parts(keys);

    LaunchOn(backend.url);
    EXPECT_EQ(Parts(keys), played);
    EXPECT_EQ(TheProfile().CardDict().size(), cards);
    EXPECT_EQ(TheProfile().Records.size(), 1);
    EXPECT_EQ(TextOf("PlayerGem"), std::to_string(gems));
    Quit();
    // Each also holds for an empty list, so this limits what may be logged but doesn't demand an
    // error.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Each(testing::StartsWith("Backend: ")));
}

TEST_F(BackendsTest, AReplayAfterARestartEndsAsItsBattleDidAndChangesNothing) {
    LaunchOn("");
    game->Tap("GameModesPanel/Match");
    const Ending fought = WatchBattle();

    // The replay has to come from what the first run saved, since a new game is started here.
    // Everything under every key is then compared, so a replay that added a record or paid a
    // reward would show.
    LaunchOn("");
    const auto before = Parts();
    const int medals = GameData::Instance().LeaderboardScore;
    Open("TopPanel/Records");
    game->Tap("ReplayButton");
    EXPECT_EQ(WatchBattle(), fought);
    EXPECT_EQ(Parts(), before);
    EXPECT_EQ(GameData::Instance().LeaderboardScore, medals);
}

TEST_F(BackendsTest, TheOwnRowOfTheLeaderboardShowsThePowerOfTheFormationAsItIs) {
    const test::ServerProcess server(folder.Path() / "server");
    // Both rounds use the same player, so the second one starts with a row that the server may
    // know from the first and must show the new power.
    for (const bool rearranged : {false, true}) {
        LaunchOn(server.Url());
        if (rearranged) Rearrange();
        const Agent me = GameHelper::DeckToPlayerAgent(TheProfile().GetCurrentDeck());
        Open("TopPanel/Medals");
        ASSERT_TRUE(game->Sees("MyItem"));
        EXPECT_EQ(TextOf("MyItem/Name"), TheProfile().UserName);
        EXPECT_EQ(TextOf("MyItem/Power"), std::to_string(GameHelper::CalDeckPower(me.Cards)));
    }
    // The server is a local and ends with this body, before the fixture's own members, so the game
    // has to quit first.
    Quit();
}

TEST_F(BackendsTest, OnePlayerFindsAnotherOnTheLeaderboardAndFightsTheirFormation) {
    const test::ServerProcess server(folder.Path() / "server");
    LaunchOn(server.Url(), "ada");
    Rearrange();
    // The agent, the name and the medals are copied out now, because the next launch replaces the
    // profile they come from. The medals are read after the battle, which can change them.
    const Agent ada = GameHelper::DeckToPlayerAgent(TheProfile().GetCurrentDeck());
    const std::string name = TheProfile().UserName;
    game->Tap("GameModesPanel/Match");
    WatchBattle();
    const int medals = GameData::Instance().LeaderboardScore;

    LaunchOn(server.Url(), "bob");
    const auto before = Parts();
    Open("TopPanel/Medals");
    const auto rows = game->Get<VirtualList>("List").Views() | std::views::values;
    const auto found = std::ranges::find_if(rows, [](const auto& row) { return row->Get("View").IsShown(); });
    ASSERT_NE(found, rows.end());
    engine::Node& row = **found;
    EXPECT_EQ(row.Get<engine::Text>("Name").String(), name);
    EXPECT_EQ(row.Get<engine::Text>("Score").String(), std::to_string(medals));
    EXPECT_EQ(row.Get<engine::Text>("Power").String(), std::to_string(GameHelper::CalDeckPower(ada.Cards)));

    game->Tap(row.Get("View"));
    // Reduces a side to entry, star, level and board cell, leaving card IDs out of the comparison.
    // The lists are compared in order, so the cards must also come in the same sequence.
    const auto pieces = [](const Agent& side) {
        std::vector<std::array<int, 4>> all;
        for (const Card& card : side.Cards) {
            const int cell = FormationGrid::CellOf(side.TheDeck.Layout().At(card.ID()), card.Row().Square);
            all.push_back({card.Entry(), card.Star(), card.Level(), cell});
        }
        return all;
    };
    EXPECT_EQ(pieces(*BattleQueue::Instance().CurrentRed()), pieces(ada));
    WatchBattle();
    // Fighting from the leaderboard must leave the whole of bob's own profile as it was.
    EXPECT_EQ(Parts(), before);
    Quit();
}

}  // namespace
}  // namespace plinth
