#include "front/app/global_script.h"

#include <algorithm>
#include <cerrno>

#include "base/log.h"
#include "core/assets/audio_manager.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "front/app/game.h"
#include "front/home/tutorial_page.h"
#include "screen/framework/floating_hint.h"
#include "screen/framework/standard_hint.h"

namespace plinth {
namespace {

using engine::Stage;

constexpr std::string_view kAssetVersion = "AssetVersion";

engine::Preferences& ThePreferences() { return Game::Current().ThePreferences(); }

bool ShowsTutorial() {
    return std::ranges::any_of(Stage::Current().Root().FindAll<TutorialPage>(),
                               [](const TutorialPage* page) { return page->IsRunning(); });
}

/// What the player can do about it: make room on the disk, let the folder be written, or look into it.
std::string SaveFailureText(std::error_code cause) {
    using std::errc;
    const std::string& folder = ThePreferences().Folder();
    for (const errc full : {errc::no_space_on_device, errc::file_too_large}) {
        if (cause == full || cause.value() == EDQUOT) return LocalText::SAVE_FAILED_DISK_FULL();
    }
    for (const errc shut : {errc::read_only_file_system, errc::permission_denied, errc::operation_not_permitted}) {
        if (cause == shut) return LocalText::SAVE_FAILED_READ_ONLY(folder);
    }
    return LocalText::SAVE_FAILED_OTHER(folder);
}

}  // namespace

void GlobalScript::Describe(engine::Fields& fields) { fields.Link("AudioTracks", _audioTracks); }

void GlobalScript::OnCreated() {
    Object().KeepAcrossScenes();
    _store.emplace(ThePreferences());
    Subscribe();
    AudioManager::Instance().Init(*_audioTracks);
    CheckAssetVersion();

    ThePreferences().OnWriteFailed = [this](std::error_code cause) { _saveFailure = cause; };
    // No frames run in the background, and the game may be ended there.
    engine::Engine::Current().minimisedChanged.Connect(*this, [this](bool minimised) {
        if (!minimised) return;
        _store->SaveAllParts();
        ThePreferences().Commit();
    });
}

void GlobalScript::OnFrame() {
    GlobalNetwork::Instance()->Pump();

    const std::string& scene = Stage::Current().SceneName();
    const bool canShowHints = scene == SceneName::Home || scene == SceneName::Road;
    // A dialog, since a hint would go by unread over a promotion's page, which is just when it matters most. Not while
    // the tutorial's bubbles, which lie over every popup, would hide it.
    if (canShowHints && _saveFailure && !_saveFailureDialog && !ShowsTutorial()) {
        const std::error_code told = *_saveFailure;
        _saveFailureDialog = &StandardHint::Tell(LocalText::SAVE_FAILED_TITLE(), SaveFailureText(told), [this, told] {
            // A failure of another kind since is told in its turn.
            if (_saveFailure == told) _saveFailure.reset();
        });
    }
}

void GlobalScript::OnDestroyed() {
    _store->SaveAllParts();
    _subscriptions.Clear();
    ThePreferences().OnWriteFailed = nullptr;
}

void GlobalScript::Subscribe() {
    using Name = NotificationName;
    using Text = std::string;
    _subscriptions.On(Name::NotifyLoadProfile, [this] { _store->LoadProfile(); });
    _subscriptions.On<Text>(Name::NotifySaveProfile, [this](const Text& key) { _store->SaveProfile(key); });
    _subscriptions.On(Name::NotifyDeleteProfile, [this] { DeleteProfile(); });
    _subscriptions.On<Text>(Name::NotifySceneJump, [](const Text& scene) { Stage::Current().LoadScene(scene); });
    _subscriptions.On<Text>(Name::NotifySceneLoad, LoadScene);
    _subscriptions.On<NotifyHint>(Name::NotifyHint, FloatingHint::Float);
    _subscriptions.On<Text>(Name::NotifyError, [](const Text& message) { Log::Error("Error:{}", message); });
}

void GlobalScript::DeleteProfile() {
    _store->DeleteProfile();
    Stage::Current().Quit();
}

void GlobalScript::LoadScene(const std::string& sceneName) {
    GameData::Instance().ExitScene = Stage::Current().SceneName();
    GameData::Instance().EnterScene = sceneName;
    Stage::Current().LoadScene(SceneName::Loading);
}

void GlobalScript::CheckAssetVersion() {
    if (ThePreferences().GetInt(kAssetVersion) == GameConstant::ASSET_VERSION) return;
    Game::Current().Assets().ClearBundleCache();
    ThePreferences().SetInt(kAssetVersion, GameConstant::ASSET_VERSION);
}

}  // namespace plinth
