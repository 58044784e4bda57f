// What the game relies on gives way after it has been played and saved.

#include <csignal>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include "base/files.h"
#include "base/text.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/online/backend_mirror.h"
#include "engine/ui/text.h"
#include "online/client/identity.h"
#include "online/harness/caller.h"
#include "online/harness/relay.h"
#include "online/harness/server_process.h"
#include "play/fixture/menu_test.h"
#include "play/fixture/way_home.h"
#include "support/full_disk.h"

namespace plinth {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;

/// No file can be made, removed or renamed in the folder while it lives, whoever the test runs as.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& path) : _folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        _works = MakeImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (_works) MakeImmutable(false);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Works() const { return _works; }

private:
    bool MakeImmutable(bool immutable) {
        int flags = 0;
        if (::ioctl(_folder.Number(), FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(_folder.Number(), FS_IOC_SETFLAGS, &flags) == 0;
    }

    online::Descriptor _folder;
    bool _works = false;
};

class LossTest : public PlayTest {
protected:
    void SaveWins(int wins) {
        TheProfile().Win = wins;
        RequestSave({AccessKey::Base});
        // The save, the save of the number that it gives what is owed, the change sent, and its answer.
        game->Frames(4);
    }
    void LaunchWith(const LaunchOptions& options) {
        game.emplace(options);
        game->TheEngine().frameEnded.Connect([] { GlobalNetwork::Instance()->WaitForAnswers(); });
        game->WaitForScene(SceneName::Home);
        game->Frames(5);
    }
    void ExpectError(std::string_view words) { EXPECT_THAT(std::exchange(log.errors, {}), Contains(HasSubstr(words))); }
};

TEST_F(LossTest, AFullDiskKeepsTheLastSave) {
    Launch();
    SaveWins(1);
    {
        const FullDisk full;
        SaveWins(2);
        Quit();
    }
    ExpectError("Cannot write");
    Launch();
    EXPECT_EQ(TheProfile().Win, 1);
}

TEST_F(LossTest, AMissingBundleIsNamedAndTheSaveIsLeftAlone) {
    const TemporaryFolder assets;
    LaunchOptions options = TestOptions(folder.Path());
    fs::copy(options.assetFolder, assets.Path(), fs::copy_options::recursive);
    fs::remove(assets.Path() / "textures/levels");
    Launch();
    SaveWins(1);

    options.assetFolder = assets.Path();
    game.emplace(options);
    game->Wait(2);
    EXPECT_THAT(game->Get<engine::Text>("FailureReason").String(), HasSubstr("textures/levels"));
    ExpectError("textures/levels");
    Launch();
    EXPECT_EQ(TheProfile().Win, 1);
}

TEST_F(LossTest, AServerThatDiesLeavesTheGameGoingAndTheProfileWhole) {
    const TemporaryFolder serverFolder;
    test::ServerProcess server(serverFolder.Path());
    LaunchOptions options = TestOptions(folder.Path());
    options.backendUrl = server.Url();
    LaunchWith(options);
    const int gems = TheProfile().Gem();
    ASSERT_THAT(log.errors, testing::IsEmpty());

    server.Stop(SIGKILL);
    TheProfile().AddGem(5);
    SaveWins(1);
    ExpectError("Backend: ");
    Post(NotificationName::NotifySceneLoad, SceneName::Home);
    game->WaitForScene(SceneName::Loading);
    game->WaitForScene(SceneName::Home);

    LaunchWith(options);
    EXPECT_EQ(TheProfile().Gem(), gems + 5);
    EXPECT_EQ(TheProfile().Win, 1);
    Quit();
    ExpectError("Backend: ");
}

/// What the player has, as the home screen shows it.
struct Holdings {
    int gems = 0;
    std::string gemsShown;
    int medals = 0;
    std::string medalsShown;
    int grade = 0;
    std::vector<int> unlocked;
    std::vector<int> statues;
    std::vector<Box> boxes;

    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& holdings, std::ostream* out) {
        *out << fmt::format("{} gems shown as {}, {} medals shown as {}, grade {}, unlocked {}, statues {}, {} boxes",
                            holdings.gems, holdings.gemsShown, holdings.medals, holdings.medalsShown, holdings.grade,
                            fmt::join(holdings.unlocked, " "), fmt::join(holdings.statues, " "), holdings.boxes.size());
    }
};

/// A player on a server behind a relay, who earns and spends while the server and the data folder fail in turn.
class EarningsTest : public MenuTest {
protected:
    void SetUp() override {
        server.emplace(serverFolder.Path() / "first");
        relay.emplace(server->Url());
        options.backendUrl = relay->Url();
    }

    void Start() {
        game.emplace(options);
        game->TheEngine().frameEnded.Connect([] { GlobalNetwork::Instance()->WaitForAnswers(); });
        game->WaitForScene(SceneName::Home);
        game->Wait(0.5f);
        GoHome(*game);
    }

    /// Quits and starts again, and expects to find all that the player saw before quitting, with the statue whose
    /// price is held given when the server sold it.
    void Restart(std::string_view when) {
        Holdings seen = Look();
        const std::string held = TheProfile().Dues.HeldItem;
        Start();
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<ShopTableData>()) {
            if (held.empty() || row.ProductID != held || !TheProfile().IsUnlocked(row.GoodsValue)) continue;
            seen.unlocked.push_back(row.GoodsValue);
            seen.statues.push_back(row.GoodsValue);
            std::ranges::sort(seen.unlocked);
            std::ranges::sort(seen.statues);
        }
        EXPECT_EQ(Look(), seen) << when;
    }

    Holdings Look() {
        game->Wait(2);  // The counters count up to their values.
        Holdings holdings{TheProfile().Gem(),         TextOf("PlayerGem"), GameData::Instance().LeaderboardScore,
                          TextOf("LeaderboardScore"), TheProfile().Grade,  TheProfile().CardUnlocked()};
        for (const auto& [id, card] : TheProfile().CardDict()) holdings.statues.push_back(card->Entry());
        std::ranges::sort(holdings.unlocked);
        std::ranges::sort(holdings.statues);
        holdings.boxes = TheProfile().BoxList();
        return holdings;
    }

    void PlayMatch() {
        game->Tap("GameModesPanel/Match");
        game->WaitUntil([&] { return game->Sees("PromptPanel"); }, 60);
        game->Tap("PromptPanel");
        game->WaitUntil([&] { return game->Sees("BattleResult"); }, 300);
        game->Wait(1);
        game->Tap("BattleResult/ExitButton");
        game->WaitForScene(SceneName::Home);
        GoHome(*game);
    }

    /// Asks for the first statue on sale, and goes home.
    void OrderStatue() {
        Open("TopPanel/Shop");
        int item = 0;
        while (!game->Sees(fmt::format("ItemStatues/Item{}/PriceButton", item))) ASSERT_LT(++item, 3);
        Open(fmt::format("ItemStatues/Item{}/PriceButton", item));
        Open("Confirm");
        GoHome(*game);
    }

    /// Expects the statue unlocked, and its price paid, whether the purchase's answer comes or not.
    /// The first statue on sale.
    void BuyStatue() {
        const int gems = TheProfile().Gem();
        const std::vector<int> unlocked = TheProfile().CardUnlocked();
        OrderStatue();
        const BackendDues& dues = TheProfile().Dues;
        if (dues.HeldItem.empty()) {
            ASSERT_EQ(TheProfile().CardUnlocked().size(), unlocked.size() + 1);
            EXPECT_EQ(gems - TheProfile().Gem(), PriceOf(ItemType::Card, TheProfile().CardUnlocked().back()));
        } else {
            EXPECT_EQ(TheProfile().CardUnlocked(), unlocked);
            EXPECT_EQ(gems - TheProfile().Gem(), dues.HeldPrice) << "the price is held";
        }
        ++statuesBought;
    }

    void BuyBox() {
        const int gems = TheProfile().Gem();
        Open("TopPanel/Shop");
        Open("ItemBoxs/Item2/PriceButton");
        Open("BuyButton");
        // Where the purchase cannot be saved, the player is told so first.
        if (game->Sees("StandardHintPopup")) Open("StandardHintPopup/Yes");
        game->Tap("Closed/Box");
        game->WaitUntil([&] { return game->Sees("OkButton"); });
        GoHome(*game);
        EXPECT_THAT(BoxPrices(), Contains(gems - TheProfile().Gem())) << "one box's price, once";
    }

    static int PriceOf(ItemType type, int goods) {
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<ShopTableData>()) {
            if (row.GoodsType == type && row.GoodsValue == goods) return row.Price;
        }
        return -1;
    }

    static std::vector<int> BoxPrices() {
        std::vector<int> prices;
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<ShopTableData>()) {
            if (row.GoodsType == ItemType::Box) prices.push_back(row.Price);
        }
        return prices;
    }

    /// Expects the next grade, with its page and box.
    void Promote() {
        const int grade = TheProfile().Grade;
        const std::size_t boxes = TheProfile().BoxList().size();
        TheProfile().GradeGates = 0xFF;
        Post(NotificationName::NotifySceneLoad, SceneName::Home);
        game->WaitForScene(SceneName::Loading);
        game->WaitForScene(SceneName::Home);
        GoHome(*game);
        EXPECT_EQ(TheProfile().Grade, grade + 1);
        EXPECT_EQ(TheProfile().PromotionOwed, 0) << "the page has opened the box";
        EXPECT_GE(TheProfile().BoxList().size() + TheProfile().CardDict().size(), boxes + 1);
    }

    /// The player as the server knows them.
    test::Caller AtTheServer() const {
        const fs::path profileFolder = online::BackendFolder(folder.Path(), relay->Url());
        const std::string device(Trim(AsText(ReadFile(profileFolder / "device-id"))));
        return {test::Caller::To(server->Url()), device + "ANDROID"};
    }

    /// Expects the server to hold what the player has: gems, medals, grade and each statue bought, once.
    void ExpectTheServerAgrees(std::string_view when) {
        const test::Caller player = AtTheServer();
        EXPECT_EQ(player.Gems(), TheProfile().Gem()) << when;
        const online::Statistics statistics = player.Call(online::GetStatistics{});
        ASSERT_EQ(statistics.statistics.size(), 1U);
        EXPECT_EQ(statistics.statistics.front().value, GameData::Instance().LeaderboardScore) << when;
        // A player without a grade at the server has the first.
        std::map<std::string, std::string> data = player.Call(online::GetUserData{}).data;
        EXPECT_EQ(data.try_emplace("Grade", "1").first->second, std::to_string(TheProfile().Grade)) << when;
        const std::vector<online::Item> items = player.Call(online::GetInventory{}).items;
        for (const online::Item& item : items) {
            EXPECT_TRUE(TheProfile().IsUnlocked(ParseInt(item.itemClass).value())) << when;
        }
        // A store that was lost has none of those bought before.
        EXPECT_LE(items.size(), statuesBought) << when;
    }

    void ExpectErrors(std::string_view words) {
        EXPECT_THAT(std::exchange(log.errors, {}), Contains(HasSubstr(words)));
    }

    TemporaryFolder serverFolder;
    /// Adds them as a reward does, saves them and lets them go out.
    void Earn(int gems, int medals = 0) {
        TheProfile().AddGem(gems);
        GameData::Instance().LeaderboardScore += medals;
        BackendMirror::Current().ChangeMedals(medals);
        GameData::Instance().ShowGems(false);
        GameData::Instance().ShowMedals(false);
        RequestSave({AccessKey::Base});
        game->Wait(1);
    }

    std::optional<test::ServerProcess> server;
    std::optional<test::Relay> relay;
    LaunchOptions options = TestOptions(folder.Path());
    std::size_t statuesBought = 0;
};

TEST_F(EarningsTest, EveryGemCountsOnceBehindAProxyAndAfterAFolderIsPutBackFromACopy) {
    Start();
    SkipTutorial();

    // Something between answers for the server, as an older server or a proxy would.
    for (const int status : {404, 413}) {
        const int gems = TheProfile().Gem() + 500;
        const int medals = GameData::Instance().LeaderboardScore + 12;
        relay->Answer(status);
        Earn(500, 12);
        game->Wait(3);
        relay->Set(test::Relay::Mode::Through);
        game->Wait(70);  // The longest pause.
        EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(gems, medals))
            << status;
        ExpectTheServerAgrees(fmt::format("behind {}", status));
        Restart(fmt::format("after {}", status));
        ExpectTheServerAgrees(fmt::format("after {}", status));
    }

    // The folder is copied, played on twice, and put back.
    const int gems = TheProfile().Gem();
    Earn(10, 0);
    Quit();
    const TemporaryFolder copy;
    fs::copy(folder.Path(), copy.Path(), fs::copy_options::recursive);
    Start();
    Earn(20, 0);
    Restart("after the copy");
    Earn(30, 0);
    Quit();
    fs::remove_all(folder.Path());
    fs::copy(copy.Path(), folder.Path(), fs::copy_options::recursive);
    Start();
    Earn(40, 0);
    game->Wait(1);
    EXPECT_EQ(TheProfile().Gem(), gems + 100);
    ExpectTheServerAgrees("after the folder was put back");
    Restart("after the folder was put back");
    ExpectTheServerAgrees("after the folder was put back, at the next start");
    Quit();
    ExpectErrors("Backend: ");
}

TEST_F(EarningsTest, AnAnswerMeantForAnotherChangeIsAFailureAndEachChangeCountsOnce) {
    // Something between makes an answer up, or a cache gives the server's own first answer back.
    const auto madeUp = [](const std::string& body) {
        const auto reply = online::Decode<online::ApplyChange::Reply>(body);
        return fmt::format(R"({{"balance":{},"medals":{},"sequence":99,"token":"zz"}})", reply.balance, reply.medals);
    };
    const auto cached = [first = std::optional<std::string>()](const std::string& body) mutable {
        if (!first) first = body;
        return *first;
    };
    const struct {
        const char* what;
        test::Relay::Rewriter rewriter;
        /// The earnings that go out before the rewritten answers begin.
        bool firstThrough;
    } cases[] = {{"behind a foreign answer", madeUp, false}, {"behind a cache", cached, true}};

    for (const auto& [what, rewriter, firstThrough] : cases) {
        // A new player each time.
        Quit();
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        Start();
        SkipTutorial();
        relay->Rewrite("apply-change", rewriter);
        if (firstThrough) Earn(10, 1);
        const int sent = relay->Asked("apply-change");
        Earn(firstThrough ? 50 : 10, firstThrough ? 5 : 1);  // 60 frames
        EXPECT_LE(relay->Asked("apply-change") - sent, 3) << what << ", in 60 frames";
        if (!firstThrough) Earn(50, 5);
        game->Wait(10);  // Sent again after each pause, and told once.
        EXPECT_THAT(std::exchange(log.errors, {}),
                    testing::ElementsAre(HasSubstr("Backend: apply-change: the answer is not this change's")))
            << what;
        relay->Set(test::Relay::Mode::Through);
        game->Wait(20);  // The pause, doubled a few times.
        EXPECT_EQ(AtTheServer().Gems(), 160) << what;
        EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(160, 6)) << what;
        ExpectTheServerAgrees(what);
    }
    Quit();
}

TEST_F(EarningsTest, AFolderGivenTheDeviceIdOfAnotherTakesTheCountsOfItsAccountAndLeavesThemBe) {
    Start();
    SkipTutorial();
    Earn(30, 3);
    ASSERT_EQ(AtTheServer().Gems(), 130);
    Quit();

    // Another folder, whose game has an account of its own, is given this folder's device id.
    const TemporaryFolder other;
    const LaunchOptions ours = options;
    options = TestOptions(other.Path());
    options.backendUrl = relay->Url();
    Start();
    SkipTutorial();
    Quit();
    fs::copy_file(online::BackendFolder(folder.Path(), relay->Url()) / "device-id",
                  online::BackendFolder(other.Path(), relay->Url()) / "device-id",
                  fs::copy_options::overwrite_existing);
    Start();
    EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(130, 3));
    Quit();

    options = ours;
    Start();
    EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(130, 3));
    ExpectTheServerAgrees("at the next start of the folder whose account it is");
    Quit();
}

TEST_F(EarningsTest, AfterAFolderIsPutBackAStatueIsBoughtAtTheFirstTap) {
    Start();
    SkipTutorial();
    Earn(2000);
    Quit();
    const TemporaryFolder copy;
    fs::copy(folder.Path(), copy.Path(), fs::copy_options::recursive);

    // The purchase reaches the server too late, and the game gives it up.
    Start();
    relay->Set(test::Relay::Mode::Late);
    OrderStatue();
    ASSERT_TRUE(TheProfile().Dues.HeldItem.empty());
    std::this_thread::sleep_for(test::Relay::kSlowAnswer);
    game->Wait(1);
    Quit();
    ExpectErrors("Backend: purchase-item: ");

    fs::remove_all(folder.Path());
    fs::copy(copy.Path(), folder.Path(), fs::copy_options::recursive);
    Start();
    const std::size_t unlocked = TheProfile().CardUnlocked().size();
    BuyStatue();
    EXPECT_EQ(TheProfile().CardUnlocked().size(), unlocked + 1);
    EXPECT_TRUE(TheProfile().Dues.HeldItem.empty());
    EXPECT_THAT(log.errors, testing::IsEmpty()) << "no purchase failed";
    ExpectTheServerAgrees("after the statue was bought");
    Quit();
}

TEST_F(EarningsTest, APurchaseRefusedForGemsSpentElsewhereShowsTheServersBalanceBeforeTheNextIsPaid) {
    Start();
    SkipTutorial();
    Earn(440);
    ASSERT_EQ(AtTheServer().Gems(), 540);
    // Another session of the account spends them.
    AtTheServer().Call(online::SubtractCurrency{{"GM", 530}});

    OrderStatue();
    game->Wait(2);  // The counter counts down to its value.
    EXPECT_EQ(TheProfile().Gem(), 10);
    EXPECT_EQ(TextOf("PlayerGem"), "10");
    EXPECT_TRUE(TheProfile().Dues.HeldItem.empty());

    // A box is not paid from the gems that are gone.
    const std::size_t statues = TheProfile().CardDict().size();
    Open("TopPanel/Shop");
    Open("ItemBoxs/Item2/PriceButton");
    Open("BuyButton");
    game->Wait(1);
    EXPECT_FALSE(game->Sees("Closed/Box"));
    GoHome(*game);
    EXPECT_EQ(TheProfile().CardDict().size(), statues);
    EXPECT_EQ(TheProfile().Gem(), 10);
    ExpectTheServerAgrees("after the refused purchase");
    ExpectErrors("Backend: purchase-item: ");
    Quit();
}

TEST_F(EarningsTest, APurchaseThatArrivesAfterTheGameGaveUpOnItIsNeverSoldAfterItsPriceCameBack) {
    Start();
    SkipTutorial();
    Earn(2000);

    // The purchase reaches the server 7 s late; the game gives up on it after 5 s, and asks at once what became of it.
    relay->Set(test::Relay::Mode::Late);
    const int gems = TheProfile().Gem();
    const std::size_t unlocked = TheProfile().CardUnlocked().size();
    OrderStatue();
    EXPECT_TRUE(TheProfile().Dues.HeldItem.empty()) << "settled at once";
    EXPECT_EQ(TheProfile().Gem(), gems) << "the price came back";
    std::this_thread::sleep_for(test::Relay::kSlowAnswer);
    game->Wait(1);
    Restart("after the late purchase arrived");
    EXPECT_EQ(TheProfile().Gem(), gems);
    EXPECT_EQ(TheProfile().CardUnlocked().size(), unlocked) << "refused when it arrived";
    ExpectTheServerAgrees("after the late purchase arrived");
    ExpectErrors("Backend: purchase-item: ");
    Quit();
}

TEST_F(EarningsTest, NothingThatThePlayerEarnedOrPaidForIsLostWhateverTheServerAndTheDiskDo) {
    using Mode = test::Relay::Mode;
    Start();
    SkipTutorial();
    TheProfile().AddGem(2000);
    BuyStatue();
    PlayMatch();
    Restart("with the server there");
    ExpectTheServerAgrees("with the server there");

    relay->Set(Mode::Down);
    PlayMatch();
    BuyBox();
    Promote();
    Restart("with the server down");
    ExpectErrors("Backend: ");

    relay->Set(Mode::Through);
    Restart("with the server back");
    ExpectTheServerAgrees("with the server back");

    // The answers come after the game has given up on them: the statue's price is held until the next start.
    relay->Set(Mode::Slow);
    PlayMatch();
    BuyStatue();
    BuyBox();
    relay->Set(Mode::Through);
    Restart("after the server's answers came too late");
    ExpectErrors("Backend: ");
    ExpectTheServerAgrees("after the server's answers came too late");

    // The new store's first answers come too late as well.
    server.emplace(serverFolder.Path() / "second");
    relay->Retarget(server->Url());
    relay->Set(Mode::Slow);
    Restart("with the server's store lost and slow");
    relay->Set(Mode::Through);
    Restart("with the server's store lost");
    ExpectErrors("Backend: ");
    ExpectTheServerAgrees("with the server's store lost");

    // What was not saved is neither kept nor sent.
    const Holdings saved = Look();
    {
        const FullDisk full;
        PlayMatch();
        Promote();
        Quit();
    }
    ExpectErrors("Cannot write");
    Start();
    EXPECT_EQ(Look(), saved) << "after quitting while the disk was full";
    ExpectTheServerAgrees("after quitting while the disk was full");

    {
        const FullDisk full;
        PlayMatch();
        Promote();
    }
    ExpectErrors("Cannot write");
    game->Wait(2.5f);  // The save is tried again.
    Restart("after the disk was full");
    ExpectTheServerAgrees("after the disk was full");

    const fs::path profileFolder = online::BackendFolder(folder.Path(), relay->Url());
    if (const ReadOnlyFolder readOnly(profileFolder); readOnly.Works()) {
        const int gemsAtTheServer = AtTheServer().Gems();
        BuyBox();
        EXPECT_EQ(AtTheServer().Gems(), gemsAtTheServer) << "nothing that is not saved is sent";
        ExpectErrors("Cannot write");
    } else {
        std::cout << "Folders cannot be made read-only here; that part is left out.\n";
    }
    game->Wait(2.5f);
    Restart("after the folder was read-only");
    Screenshot("earnings-kept");
    ExpectTheServerAgrees("at the end");
    Quit();
}

}  // namespace
}  // namespace plinth
