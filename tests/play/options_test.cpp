/*
 * Drives the options popup and the dialogs it opens through taps and typed text, then reads the
 * result from the screen, the profile or a second launch. The two tests of failing renames put a
 * game of their own in place of the fixture's, bound to a backend, and make its frames wait for
 * network answers so that the outcome does not depend on timing. They quit that game before they
 * drop the expected backend errors from the log, and errors of other kinds stay in it.
 */
#include <csignal>

#include "core/settings/switches.h"
#include "core/tables/local_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "online/harness/server_process.h"
#include "play/fixture/menu_test.h"

namespace plinth {
namespace {

using OptionsTest = MenuTest;
using OptionsInEachLanguage = MenuInEachLanguage;
INSTANTIATE_TEST_SUITE_P(, OptionsInEachLanguage, kBothLanguages);

TEST_F(OptionsTest, ANewLanguageReloadsTheHomeScreenAndIsKeptWithTheSwitches) {
    const engine::Ref<engine::Node> home = game->Get("Canvas");
    Open("TopPanel/Options");
    game->Tap("Language/Next");
    // Next and Prev cancel out, so closing must leave the screen alone and the reference to its
    // canvas alive. The later single Next replaces the screen, which empties the reference.
    game->Tap("Language/Prev");
    game->Tap("DamageFloating");
    Open("CloseButton");
    EXPECT_TRUE(home);

    Open("TopPanel/Options");
    game->Tap("Language/Next");
    Open("CloseButton");
    EXPECT_FALSE(home);
    EXPECT_EQ(TextOf("PlayerGem"), std::to_string(TheProfile().Gem()));

    Launch();
    EXPECT_EQ(TableDataManager::Language(), kLanguage::Chinese);
    EXPECT_FALSE(Switches::DamageFloating);
    EXPECT_TRUE(Switches::SoundEnabled);
}

TEST_F(OptionsTest, TheWindowMayCloseOnANewLanguage) {
    Open("TopPanel/Options");
    game->Tap("Language/Next");
    // The launch comes with the popup still open, so the choice must be kept without CloseButton.
    Launch();
    EXPECT_EQ(TableDataManager::Language(), kLanguage::Chinese);
}

TEST_P(OptionsInEachLanguage, ANameIsTrimmedAndCheckedBeforeItIsSent) {
    Open("TopPanel/Options");
    game->Tap("SoundEnabled");
    Screenshot("options");
    EXPECT_FALSE(game->Get<engine::Button>("SocialLeaderboard").interactable);
    const float mask = game->Get<engine::Image>("PopupRoot/Mask").color.a;
    Open("CreditsButton");
    EXPECT_EQ(game->Get<engine::Image>("PopupRoot/Mask").color.a, mask);
    Screenshot("credits");
    game->Tap("CreditsPopup/CloseButton");

    Open("RenameButton");
    Screenshot("rename");
    // Trimming leaves two letters of the first name. The second has only five characters but 15
    // bytes in UTF-8, and is refused where the twelve ASCII letters further down pass, so the
    // limit is not a plain count of characters.
    const std::pair<std::string, LocalText::Text> refused[] = {
        {"  ab  ", LocalText::HINT_NICKNAME_TOO_SHORT},
        {"一二三四五", LocalText::HINT_NICKNAME_TOO_LONG},
    };
    for (const auto& [name, hint] : refused) {
        game->Get<engine::TextField>("Input").SetText(name);
        Open("ConfirmButton");
        EXPECT_EQ(Hint(), hint()) << name;
        game->Wait(2);
    }

    game->Get<engine::TextField>("Input").SetText("");
    game->Tap("Input");
    game->Type(" Twelveletter ");
    Open("ConfirmButton");
    EXPECT_EQ(TheProfile().UserName, "Twelveletter");
    EXPECT_FALSE(game->Sees("RenamePopup"));
}

TEST_F(OptionsTest, ARenameThatFailsSaysSoAndKeepsItsDialog) {
    LaunchOptions options = TestOptions(folder.Path());
    options.backendUrl = "http://127.0.0.1:1";
    game.emplace(options);
    game->TheEngine().frameEnded.Connect([] { GlobalNetwork::Instance()->WaitForAnswers(); });
    game->WaitForScene(SceneName::Home);
    SkipTutorial();

    Open("TopPanel/Options");
    Open("RenameButton");
    game->Type("Marigold");
    Open("ConfirmButton");
    EXPECT_EQ(Hint(), LocalText::HINT_RENAME_FAILED());
    EXPECT_TRUE(game->Get<engine::Button>("ConfirmButton").interactable);
    EXPECT_NE(TheProfile().UserName, "Marigold");
    Quit();
    std::erase_if(log.errors, [](const std::string& error) { return error.starts_with("Backend:"); });
}

TEST_F(OptionsTest, ARenameClosedBeforeItsAnswerStillSaysThatItFailed) {
    test::ServerProcess server(folder.Path() / "server");
    LaunchOptions options = TestOptions(folder.Path() / "player");
    options.backendUrl = server.Url();
    game.emplace(options);
    // Shared with the handler, so the test can end the waiting later. It has to end before the
    // server freezes, or the next frame would block on an answer that does not come.
    const auto waitForAnswers = std::make_shared<bool>(true);
    game->TheEngine().frameEnded.Connect([waitForAnswers] {
        if (*waitForAnswers) GlobalNetwork::Instance()->WaitForAnswers();
    });
    game->WaitForScene(SceneName::Home);
    game->Frames(3);
    SkipTutorial();
    const std::string name = TheProfile().UserName;

    Open("TopPanel/Options");
    Open("RenameButton");
    game->Type("Marigold");
    *waitForAnswers = false;
    server.Freeze();
    game->Tap("ConfirmButton");
    Open("CancelButton");
    EXPECT_FALSE(game->Sees("RenamePopup"));
    // The request is still open here, so nothing may be claimed yet. Killing the server breaks it
    // off, and the hint must then appear without the dialog.
    EXPECT_EQ(Hint(), "");

    server.Stop(SIGKILL);
    GlobalNetwork::Instance()->WaitForAnswers();
    game->Frames(3);
    EXPECT_EQ(Hint(), LocalText::HINT_RENAME_FAILED());
    EXPECT_EQ(TheProfile().UserName, name);
    Quit();
    std::erase_if(log.errors, [](const std::string& error) { return error.starts_with("Backend:"); });
}

TEST_P(OptionsInEachLanguage, DeletingTheProfileAsksFirst) {
    Open("TopPanel/Options");
    Open("DeleteButton");
    Screenshot("delete-profile");
    Open("No");
    EXPECT_FALSE(game->TheStage().IsQuitting());

    Open("DeleteButton");
    game->Tap("Yes");
    EXPECT_TRUE(game->TheStage().IsQuitting());
    // The new launch begins at the tutorial, so the old progress is gone.
    Launch();
    EXPECT_EQ(TheProfile().Tutorial, TutorialPage::HOME_CHAPTER);
}

}  // namespace
}  // namespace plinth
