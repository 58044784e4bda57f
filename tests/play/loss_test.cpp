// What the game relies on gives way after it has been played and saved.

#include <csignal>

#include <sys/resource.h>

#include "data/model/access_key.h"
#include "engine/ui/text.h"
#include "online/harness/server_process.h"
#include "play/fixture/play_test.h"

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

}  // namespace
}  // namespace plinth
