#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/random.h"
#include "engine/sdl/device_mixer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log_file.h"
#include "front/app/game.h"
#include "front/app/version.h"
#include "online/client/identity.h"

namespace plinth {
namespace {

using namespace engine;

constexpr const char* kTitle = "Plinth";

void DescribeOptions(CLI::App& app, LaunchOptions& options) {
    // The last one counts, so that a player's own --language overrides the one that ./play passes.
    app.option_defaults()->take_last();
    app.add_option("--data-dir", options.dataFolder, "Where the saved game and the log are kept")->type_name("DIR");
    app.add_option("--backend", options.backendUrl, "Play on a shared plinth-server")->type_name("URL");
    const auto setLanguage = [&options](const std::string& code) {
        options.language = code == "zh" ? kLanguage::Chinese : kLanguage::English;
    };
    app.add_option_function<std::string>("--language", setLanguage, "The language of a new profile")
        ->check(CLI::IsMember({"en", "zh"}))
        ->option_text("en|zh");
    app.set_version_flag("--version", fmt::format("{} {}", kTitle, ApplicationVersion()));
}

void Play(const LaunchOptions& options) {
    Log::Info("{} {}", kTitle, ApplicationVersion());
    Random::Seed(std::random_device()());

    Window window({.title = kTitle});
    Game game(options, OpenDeviceMixer());
    Engine engine(window, game.Assets());
    game.Start(engine, window);
    engine.Run();
}

int Launch(LaunchOptions options) {
    // Outside the try, so that the reason for a failure reaches the file.
    std::optional<DataFolder> folder;
    std::optional<LogFile> logFile;
    try {
        if (options.dataFolder.empty()) options.dataFolder = DataFolder::DefaultPath("plinth");
        options.cacheFolder = DataFolder::DefaultCachePath("plinth");
        options.assetFolder = ProgramDirectory() / "assets";
        folder.emplace(options.dataFolder);
        // Each backend's log beside its profile, so that a run on a server keeps the log of the game's own.
        const std::filesystem::path profileFolder = online::BackendFolder(options.dataFolder, options.backendUrl);
        std::error_code unwritable;
        std::filesystem::create_directories(profileFolder, unwritable);
        logFile.emplace(profileFolder / "plinth.log");
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Window::Alert(kTitle, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace plinth

int main(int argc, char** argv) {
    // A closed connection or a file size limit is a failed write, which the game survives.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    plinth::LaunchOptions options;
    CLI::App app("Collect statues, arrange them round your nexus, and watch them fight.", "plinth");
    plinth::DescribeOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    return plinth::Launch(options);
}
