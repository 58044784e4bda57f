/*
 * Gathers the faults of the tables and of the packed templates and scenes into one list of lines.
 * One AssetLibrary over the finished bundles serves both halves, so the checks look at what was
 * packed and not at the sources.
 */
#include "apps/pack/content_checks.h"

#include <set>

#include "apps/tables/table_checks.h"
#include "base/text.h"
#include "core/settings/game_setting.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/blueprint.h"
#include "front/app/components.h"

namespace plinth {
namespace {

// Both lambdas keep a reference to the library, so the catalogue must not outlive it.
AssetCatalogue CatalogueOf(engine::AssetLibrary& library) {
    const auto hasAsset = [&library](std::string_view group, std::string_view name) {
        const AssetInfo* info = GameSetting::AssetInfoDict().Find(group);
        // An unknown group ends the test before any bundle is opened.
        return info && library.OpenBundle(info->AssetBundleUrl, info->AssetBundleVersion)
                           ->Has(info->AssetDirectory + ToLower(name));
    };
    const auto hasSprite = [&library](std::string_view sheet, std::string_view sprite) {
        // Folder and extension are dropped: sheet "ui/common.png" with sprite "ok" is looked up as
        // "common/ok".
        return library.FindSprite(std::filesystem::path(sheet).stem().string() + "/" + std::string(sprite)) != nullptr;
    };
    return {hasAsset, hasSprite};
}

std::vector<std::string> CheckTables(engine::AssetLibrary& library) {
    TableFaults faults;
    CheckBattleTables(faults);
    CheckProgressTables(faults);
    CheckTexts(faults);
    CheckAssets(faults, CatalogueOf(library));
    return faults.lines;
}

}  // namespace

std::vector<std::string> CheckContent(const std::filesystem::path& assets, const PackedContent& packed) {
    engine::AssetLibrary library(assets);
    std::vector<std::string> faults = CheckTables(library);

    // A fault in a shared piece is found again in everything that uses it.
    std::set<std::string> inTrees;
    // The set drops repeated lines and sorts the rest, so tree faults follow the table faults in a
    // fixed order.
    const auto add = [&](const std::vector<std::string>& found) { inTrees.insert(found.begin(), found.end()); };
    RegisterGameComponents();
    engine::Blueprints blueprints(library);
    for (const std::string& name : packed.templates) add(blueprints.CheckTemplate(name));
    for (const std::string& name : packed.scenes) add(blueprints.CheckScene(name));

    faults.insert(faults.end(), inTrees.begin(), inTrees.end());
    return faults;
}

}  // namespace plinth
