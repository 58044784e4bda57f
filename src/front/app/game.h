#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/tables/table_data_manager.h"
#include "data/online/ads_helper.h"
#include "data/online/global_network.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/sole.h"
#include "engine/storage/preferences.h"

namespace plinth {

namespace engine {
class Engine;
class Window;
}  // namespace engine

struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// For what can be made again, such as decoded pictures; empty to keep none.
    std::filesystem::path cacheFolder;
    std::filesystem::path assetFolder;
    /// Empty for the backend that runs inside the game.
    std::string backendUrl;
    /// For a profile that has no stored options.
    kLanguage language = kLanguage::English;
};

/// One run of the game: what has to be there before the first scene and after the last. The program and the tests
/// both make one, then an engine on its assets, and call Start. The engine is destroyed first.
class Game final : public engine::Sole<Game> {
public:
    /// Throws, with a message for the player, when the assets, the saved game or the backend's URL cannot be used.
    Game(const LaunchOptions& options, std::unique_ptr<engine::Mixer> mixer);
    /// Leaves nothing behind for the next run in this process.
    ~Game();

    /// Opens the start-up scene with the engine's next frame.
    void Start(engine::Engine& engine, engine::Window& window);

    engine::AssetLibrary& Assets() { return _assets; }
    engine::Preferences& ThePreferences() { return _preferences; }

private:
    engine::AssetLibrary _assets;
    /// A backend's gems and grade win at start, so each backend has a profile of its own.
    std::filesystem::path _profileFolder;
    engine::Preferences _preferences;
    std::unique_ptr<engine::Mixer> _mixer;
    GlobalNetwork _network;
    AdsHelper _ads;
};

}  // namespace plinth
