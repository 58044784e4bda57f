// What the game relies on gives way after it has been played and saved.

#include <csignal>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include "base/files.h"
#include "base/text.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "engine/ui/text.h"
#include "online/client/identity.h"
#include "online/harness/caller.h"
#include "online/harness/relay.h"
#include "online/harness/server_process.h"
#include "play/fixture/menu_test.h"
#include "play/fixture/way_home.h"

namespace plinth {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;

/// No file can be written while it lives.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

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
        game->Frames(3);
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
        if (!ReadOnlyFolder(folder.Path()).Works()) GTEST_SKIP() << "Folders cannot be made read-only here.";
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

    /// Quits and starts again, and expects to find all that the player saw before quitting.
    void Restart(std::string_view when) {
        const Holdings seen = Look();
        Start();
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

    void BuyStatue() {
        Open("TopPanel/Shop");
        Open("ItemStatues/Item0/PriceButton");
        Open("Confirm");
        GoHome(*game);
    }

    void BuyBox() {
        Open("TopPanel/Shop");
        Open("ItemBoxs/Item2/PriceButton");
        Open("BuyButton");
        game->Tap("Closed/Box");
        game->WaitUntil([&] { return game->Sees("OkButton"); });
        GoHome(*game);
    }

    void Promote() {
        TheProfile().GradeGates = 0xFF;
        Post(NotificationName::NotifySceneLoad, SceneName::Home);
        game->WaitForScene(SceneName::Loading);
        game->WaitForScene(SceneName::Home);
        GoHome(*game);
    }

    /// The player as the server knows them.
    test::Caller AtTheServer() const {
        const fs::path profileFolder = online::BackendFolder(folder.Path(), relay->Url());
        const std::string device(Trim(AsText(ReadFile(profileFolder / "device-id"))));
        return {test::Caller::To(server->Url()), device + "ANDROID"};
    }

    void ExpectErrors(std::string_view words) {
        EXPECT_THAT(std::exchange(log.errors, {}), Contains(HasSubstr(words)));
    }

    TemporaryFolder serverFolder;
    std::optional<test::ServerProcess> server;
    std::optional<test::Relay> relay;
    LaunchOptions options = TestOptions(folder.Path());
};

TEST_F(EarningsTest, NothingThatThePlayerEarnedOrPaidForIsLostWhateverTheServerAndTheDiskDo) {
    using Mode = test::Relay::Mode;
    Start();
    SkipTutorial();
    TheProfile().AddGem(2000);
    BuyStatue();
    PlayMatch();
    Restart("with the server there");

    relay->Set(Mode::Down);
    PlayMatch();
    BuyBox();
    Promote();
    Restart("with the server down");
    ExpectErrors("Backend: ");

    relay->Set(Mode::Through);
    Restart("with the server back");
    relay->Set(Mode::Slow);
    PlayMatch();
    relay->Set(Mode::Through);
    Restart("after the server's answers came too late");
    ExpectErrors("Backend: ");

    server.emplace(serverFolder.Path() / "second");
    relay->Retarget(server->Url());
    Restart("with the server's store lost");

    {
        const FullDisk full;
        PlayMatch();
        Promote();
    }
    ExpectErrors("Cannot write");
    game->Wait(2.5f);  // The save is tried again.
    Restart("after the disk was full");

    const fs::path profileFolder = online::BackendFolder(folder.Path(), relay->Url());
    const int gemsAtTheServer = AtTheServer().Gems();
    {
        const ReadOnlyFolder readOnly(profileFolder);
        BuyBox();
        EXPECT_EQ(AtTheServer().Gems(), gemsAtTheServer) << "nothing that is not saved is sent";
    }
    ExpectErrors("Cannot write");
    game->Wait(2.5f);
    Restart("after the folder was read-only");
    Screenshot("earnings-kept");

    const test::Caller player = AtTheServer();
    EXPECT_EQ(player.Gems(), TheProfile().Gem());
    const online::Statistics statistics = player.Call(online::GetStatistics{});
    ASSERT_EQ(statistics.statistics.size(), 1U);
    EXPECT_EQ(statistics.statistics.front().value, GameData::Instance().LeaderboardScore);
    EXPECT_EQ(player.Call(online::GetUserData{}).data.at("Grade"), std::to_string(TheProfile().Grade));
    Quit();
}

}  // namespace
}  // namespace plinth
