/*
 * Starts the game, ends it and starts it again over one folder of preferences, to check what a
 * start reads from there and what reaches it by the end. The folder outlives each launch, so a
 * value set before one launch and seen after the next has gone through storage. Tests that look
 * into the store themselves quit the game first. Others put something in the game's way:
 * unreadable entries, a damaged bundle, a backend that is down or a save that fails.
 */
#include "base/files.h"
#include "core/notifications/notify_hint.h"
#include "core/notifications/subscriptions.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "engine/sdl/window.h"
#include "engine/ui/text.h"
#include "front/home/tutorial_page.h"
#include "play/fixture/play_test.h"
#include "screen/framework/mono_popup_root.h"
#include "support/full_disk.h"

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

    // One entry for each profile key, in the order of the keys; a key that is not stored gives
    // nullopt, so a deleted profile reads as a row of nullopts.
    std::vector<std::optional<std::string>> StoredParts() {
        const Preferences store = Store();
        std::vector<std::optional<std::string>> parts;
        for (const std::string_view key : AccessKey::Keys) parts.push_back(store.GetString(key));
        return parts;
    }

    // The gates are filled only after the start, so this launch leaves a promotion pending for the
    // next start or the next way home. A promotion left by an earlier call is made by this call's
    // own launch.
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

    // The stored language wins over the one passed here, as the last check shows.
    Launch(kLanguage::English);
    EXPECT_EQ(TheProfile().DeckIndex(), 2);
    EXPECT_EQ(TheProfile().CardDict().size(), cards);
    EXPECT_EQ(TableDataManager::Language(), kLanguage::Chinese);
}

TEST_F(StartUpTest, ADeletedProfileStaysDeleted) {
    Launch();
    Post(NotificationName::NotifyDeleteProfile);
    // A save asked for after the deletion must not bring any part of the profile back.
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

    // The first text already fails as Base64. The second is well-formed, so it has to be refused
    // for its content.
    const std::string texts[] = {"not Base64!", "AQ=="};
    for (const std::string& text : texts) {
        Store().SetString(AccessKey::Boxs, text);
        Launch();
        EXPECT_EQ(TheProfile().DeckIndex(), 1);
        // Taking the errors out leaves the log empty, so each round counts just the one error of
        // its own launch.
        EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(StartsWith("Error:")));
        Quit();
    }
    // The copies are numbered, so the second unreadable text does not overwrite the first.
    EXPECT_EQ(Store().GetString("Archive_Boxs.unreadable1"), texts[0]);
    EXPECT_EQ(Store().GetString("Archive_Boxs.unreadable2"), texts[1]);
}

TEST_F(StartUpTest, ABadBundleStopsTheStartWithItsNameAndLeavesTheProfileAlone) {
    Launch();
    Quit();
    const auto before = StoredParts();

    const TemporaryFolder assets;
    LaunchOptions options = TestOptions(folder.Path());
    // The damage is done to a copy, which leaves the assets that other tests use whole.
    fs::copy(options.assetFolder, assets.Path(), fs::copy_options::recursive);
    options.assetFolder = assets.Path();
    WriteFile(assets.Path() / "unitatlas/bat", AsBytes("cut short"));

    game.emplace(options);
    // This start never gets to Home, so a fixed time passes instead of a wait for that scene.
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
    // This launch makes the first call's promotion, to grade 2, and the call then leaves another
    // pending, which the way home turns into grade 3.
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

    // No promotion is pending any more, so an equal count shows that the gems were stored, neither
    // lost to the backend's count nor given twice.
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
    // The deck index of 2 was set under the usual backend; 0 shows that this one does not read
    // that profile.
    EXPECT_EQ(TheProfile().DeckIndex(), 0);
    Quit();
    log.errors.clear();
}

/// Whether the game is telling the player that it cannot save, and in what words.
std::optional<std::string> SaveFailureTold(RunningGame& game) {
    if (!game.Sees("StandardHintPopup")) return std::nullopt;
    EXPECT_EQ(game.Get<Text>("StandardHintPopup/Title").String(), LocalText::SAVE_FAILED_TITLE());
    return game.Get<Text>("StandardHintPopup/Content").String();
}

TEST_F(StartUpTest, ASaveThatFailsIsToldToThePlayer) {
    // A folder in the way of the file's first draft.
    WriteFile(folder.Path() / "preferences.db.part/obstacle", {});

    Launch();
    game->Wait(0.5f);
    // The tutorial's bubbles would lie over the dialog.
    EXPECT_EQ(SaveFailureTold(*game), std::nullopt);
    // Until the tutorial is over and its page gone, the failure is held back, so both have to
    // change before the dialog can be expected.
    TheProfile().Tutorial = TutorialPage::END_CHAPTER;
    MonoPopupRoot::Instance().PopSubPanel();
    game->Wait(0.5f);
    game->Screenshot("save-failed");
    EXPECT_EQ(SaveFailureTold(*game), LocalText::SAVE_FAILED_OTHER(folder.Path().string()));
    game->Tap("Yes");

    fs::remove_all(folder.Path() / "preferences.db.part");
    // Nothing asks for a save here: the game has to try again by itself once the obstacle is gone.
    game->Wait(2);
    EXPECT_TRUE(fs::exists(folder.Path() / "preferences.db"));
    EXPECT_EQ(SaveFailureTold(*game), std::nullopt);
    log.errors.clear();
}

class FailedSaves : public StartUpTest, public testing::WithParamInterface<kLanguage> {};
INSTANTIATE_TEST_SUITE_P(, FailedSaves, testing::Values(kLanguage::English, kLanguage::Chinese));

TEST_P(FailedSaves, APromotionOnAFullDiskIsToldOnceWithWhyAndSavedOnceThereIsRoom) {
    Launch(GetParam());
    game->Frames(3);
    TheProfile().Tutorial = TutorialPage::END_CHAPTER;
    TheProfile().GradeGates = 0xFF;
    engine::Picture seen;
    {
        const FullDisk full;
        Post(NotificationName::NotifySceneLoad, SceneName::Home);
        game->WaitForScene(SceneName::Loading);
        game->WaitForScene(SceneName::Home);
        game->Wait(1);
        // The picture is taken while the dialog shows but written only after this block, when the
        // disk takes files again.
        seen = game->Look();
        EXPECT_EQ(SaveFailureTold(*game), LocalText::SAVE_FAILED_DISK_FULL());
        game->Tap("Yes");
        // Still full, and tried again every few seconds, but the player knows.
        game->Wait(5);
        EXPECT_EQ(SaveFailureTold(*game), std::nullopt);
    }
    if (const char* shots = std::getenv("PLINTH_SHOTS")) {
        engine::SavePng(
            seen, fmt::format("{}/save-failed-full-{}.png", shots, GetParam() == kLanguage::English ? "en" : "zh"));
    }
    // The log, like the player, hears of the failure once, however often the save was tried.
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("File too large")));
    log.errors.clear();

    // Leaves time for a retry to succeed before the next launch reads the profile back.
    game->Wait(3);
    Launch(GetParam());
    EXPECT_EQ(TheProfile().Grade, 2);
}

}  // namespace
}  // namespace plinth
