/*
 * Turns the content folder into the game data file and the bundles, then checks the result. The
 * tables are packed first because their bytes go both into the output folder and into PackBundles.
 * Faults and exceptions alike end in a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "apps/pack/bundle_packer.h"
#include "apps/pack/content_checks.h"
#include "apps/tables/table_packer.h"
#include "base/log.h"
#include "core/settings/names.h"

int main(int argc, char** argv) try {
    using namespace plinth;

    std::filesystem::path content;
    std::filesystem::path output;
    CLI::App app("Packs Plinth's content into the bundles that the game loads, and checks it.", "plinth-pack");
    app.add_option("content", content, "The folder of the sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder that gets assets/ and a copy of the game data")->required();
    CLI11_PARSE(app, argc, argv);

    const Bytes gameData = PackTables(content / "tables");
    WriteIfChanged(output / AssetName::AllTables, gameData);

    const PackedContent packed = PackBundles(content, gameData, output / "assets");
    if (!packed.written.empty()) Log::Info("Bundles written: {}", packed.written.size());

    // Runs even when no bundle was written, so a fault in unchanged content fails every run until
    // it is mended.
    const std::vector<std::string> faults = CheckContent(output / "assets", packed);
    for (const std::string& fault : faults) Log::Error("{}", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    plinth::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
