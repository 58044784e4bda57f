#include "base/files.h"
#include "core/notifications/notify_hint.h"
#include "core/notifications/subscriptions.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "engine/ui/text.h"
#include "play/fixture/play_test.h"

namespace plinth {
namespace {

namespace fs = std::filesystem;

using engine::Preferences;
using engine::Text;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class StartUpTest : public PlayTest {
protected:
    /// Only while the game is not running.
    Preferences Store() { return Preferences(folder.Path()); }

    std::vector<std::optional<std::string>> StoredParts() {
        const Preferences store = Store();
        std::vector<std::optional<std::string>> parts;
        for (const std::string_view key : AccessKey::Keys) parts.push_back(store.GetString(key));
        return parts;
    }

    void LaunchWithEveryKeeperBeaten() {
        Launch();
        game->Wait(0.1f);
        TheProfile().GradeGates = 0xFF;
    }
};

TEST_F(StartUpTest, ClosingTheWindowStoresWhatNobodyAskedToSave) {
    Launch(kLanguage::Chinese);
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"Scene loaded: Cover", "Scene loaded: Home"}));
    const std::size_t cards = TheProfile().CardDict().size();
    TheProfile().SetDeckIndex(2);

    Launch(kLanguage::English);
    EXPECT_EQ(TheProfile().DeckIndex(), 2);
    EXPECT_EQ(TheProfile().CardDict().size(), cards);
    EXPECT_EQ(TableDataManager::Language(), kLanguage::Chinese);
}

TEST_F(StartUpTest, ADeletedProfileStaysDeleted) {
    Launch();
    Post(NotificationName::NotifyDeleteProfile);
    RequestSave({AccessKey::Options});
    EXPECT_TRUE(game->TheStage().IsQuitting());
    Quit();

    EXPECT_THAT(StoredParts(), testing::Each(std::nullopt));
    EXPECT_EQ(Store().GetInt("AssetVersion"), 52);
}

TEST_F(StartUpTest, AnUnreadablePartIsKeptAndTheRestIsLoaded) {
    Launch();
    TheProfile().SetDeckIndex(1);
    Quit();

    const std::string texts[] = {"not Base64!", "AQ=="};
    for (const std::string& text : texts) {
        Store().SetString(AccessKey::Boxs, text);
        Launch();
        EXPECT_EQ(TheProfile().DeckIndex(), 1);
        EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(StartsWith("Error:")));
        Quit();
    }
    EXPECT_EQ(Store().GetString("Archive_Boxs.unreadable1"), texts[0]);
    EXPECT_EQ(Store().GetString("Archive_Boxs.unreadable2"), texts[1]);
}

TEST_F(StartUpTest, ABadBundleStopsTheStartWithItsNameAndLeavesTheProfileAlone) {
    Launch();
    Quit();
    const auto before = StoredParts();

    const TemporaryFolder assets;
    LaunchOptions options = TestOptions(folder.Path());
    fs::copy(options.assetFolder, assets.Path(), fs::copy_options::recursive);
    options.assetFolder = assets.Path();
    WriteFile(assets.Path() / "unitatlas/bat", AsBytes("cut short"));

    game.emplace(options);
    game->Wait(2);
    game->Screenshot("start-up-failure");
    EXPECT_EQ(game->TheStage().SceneName(), SceneName::Cover);
    EXPECT_THAT(game->Get<Text>("FailureReason").String(), HasSubstr("unitatlas/bat"));
    Quit();
    EXPECT_EQ(StoredParts(), before);
    log.errors.clear();
}

TEST_F(StartUpTest, APendingPromotionIsMadeAtTheNextStartOrOnTheWayHome) {
    LaunchWithEveryKeeperBeaten();
    LaunchWithEveryKeeperBeaten();
    EXPECT_EQ(TheProfile().Grade, 2);

    Post(NotificationName::NotifySceneLoad, SceneName::Home);
    game->WaitForScene(SceneName::Loading);
    EXPECT_NE(game->Get<Text>("Tips").String(), "");
    game->Screenshot("loading");
    game->WaitForScene(SceneName::Home);
    EXPECT_EQ(TheProfile().Grade, 3);
}

TEST_F(StartUpTest, ThePromotionsGemsSurviveTheBackendsEarlierCount) {
    LaunchWithEveryKeeperBeaten();
    const int before = TheProfile().Gem();
    Launch();
    game->Wait(0.5f);
    const int shown = TheProfile().Gem();
    EXPECT_GT(shown, before);

    Launch();
    game->Wait(0.5f);
    EXPECT_EQ(TheProfile().Gem(), shown);
}

TEST_F(StartUpTest, ABackendThatIsDownStopsNothingAndHasAProfileOfItsOwn) {
    Launch();
    TheProfile().SetDeckIndex(2);

    LaunchOptions options = TestOptions(folder.Path(), kLanguage::Chinese);
    options.backendUrl = "http://127.0.0.1:1";
    game.emplace(options);
    game->Frames(20);
    game->Screenshot("start-up");
    GlobalNetwork::Instance()->WaitForAnswers();
    game->WaitForScene(SceneName::Home);
    EXPECT_EQ(TheProfile().DeckIndex(), 0);
    Quit();
    log.errors.clear();
}

TEST_F(StartUpTest, ASaveThatFailsIsToldToThePlayer) {
    std::vector<std::string> hints;
    Subscriptions listener;
    listener.On<NotifyHint>(NotificationName::NotifyHint, [&](const NotifyHint& hint) { hints.push_back(hint.text); });
    // A folder in the way of the file's first draft.
    WriteFile(folder.Path() / "preferences.db.part/obstacle", {});

    Launch();
    game->Wait(0.5f);
    game->Screenshot("save-failed");
    EXPECT_THAT(hints, Contains(LocalText::HINT_SAVE_FAILED()).Times(1));

    fs::remove_all(folder.Path() / "preferences.db.part");
    game->Wait(2);
    EXPECT_TRUE(fs::exists(folder.Path() / "preferences.db"));
    log.errors.clear();
}

}  // namespace
}  // namespace plinth
