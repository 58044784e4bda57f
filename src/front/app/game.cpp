/*
 * Readies assets, preferences, network and components for one run, then ties them to the engine's
 * signals and loads the cover scene. The destructor clears the state that lives outside the
 * object.
 */
#include "front/app/game.h"

#include "battle/core/battle_core.h"
#include "core/assets/reset.h"
#include "core/settings/names.h"
#include "data/online/backend_setup.h"
#include "data/reset.h"
#include "engine/engine.h"
#include "front/app/components.h"
#include "front/menus/rewarded_video.h"
#include "online/client/identity.h"
#include "screen/effects/sprite_animation_library.h"

namespace plinth {

// Members are built in the order the class declares them, and _profileFolder has to precede
// _preferences and _network, which read it.
Game::Game(const LaunchOptions& options, std::unique_ptr<engine::Mixer> mixer)
    : _assets(options.assetFolder),
      _profileFolder(online::BackendFolder(options.dataFolder, options.backendUrl)),
      _preferences(_profileFolder),
      _mixer(std::move(mixer)),
      _network(MakeBackendTransport(options.backendUrl, _profileFolder), online::LoadDeviceId(_profileFolder)) {
    if (!options.cacheFolder.empty()) _assets.KeepPicturesIn(options.cacheFolder / "pictures");
    _assets.OpenBundle(engine::kBootBundle, engine::kBootBundleVersion)->Verify();
    TableDataManager::SetLanguage(options.language);
    RegisterGameComponents();
}

// This body runs before the members are destroyed, so the assets and preferences still exist
// during the resets.
Game::~Game() {
    SpriteAnimationLibrary::Clear();
    ResetAssets();
    ResetBattle();
    ResetPlayerData();
}

void Game::Start(engine::Engine& engine, engine::Window& window) {
    if (const auto icon = _assets.FindFile("WindowIcon.png")) {
        window.SetIcon(engine::DecodePng(icon->view, engine::Detail::Full));
    }
    _assets.PrepareSheetsAt(window.SheetDetail());

    // The handler keeps a reference to the window and a pointer to this Game, so both must outlast
    // the engine's frames.
    engine.frameEnded.Connect([this, &window] {
        // What the backend is told has to be in the saved game first.
        if (_preferences.Commit()) _network.SendDues();
        _assets.PrepareSheetsAt(window.SheetDetail());
    });
    engine.minimisedChanged.Connect([this](bool minimised) { _mixer->SetPaused(minimised); });
    _ads.Start();
    RewardedVideo::Install(_ads);
    engine::Stage::Current().LoadScene(SceneName::Cover);
}

}  // namespace plinth
