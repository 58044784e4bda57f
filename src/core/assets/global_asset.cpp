/*
 * Keeps sprite sheets in memory, each indexed by sprite name, so that code can fetch sprites
 * without going back to the bundle. A sheet is read once through AssetLoader, so its bundle has to
 * be loaded by then; afterwards lookups use just the stored map.
 */
#include "core/assets/global_asset.h"

#include <map>

#include "base/log.h"
#include "base/ordered_map.h"
#include "core/assets/asset_loader.h"

namespace plinth::GlobalAsset {
namespace {

/// The keys are the sprites' own names.
using Sheet = OrderedMap<std::string_view, engine::SpriteRef>;

std::map<std::string, Sheet, std::less<>> spriteSheets;

const Sheet& SheetOrEmpty(std::string_view name) {
    // Static, because callers get a reference that has to outlive the call.
    static const Sheet empty;
    const auto found = spriteSheets.find(name);
    return found != spriteSheets.end() ? found->second : empty;
}

}  // namespace

void LoadSpriteSheet(std::string_view assetInfoKey, std::string_view sheet) {
    // Sheets are told apart by file name alone, so a second one of the same name is refused even
    // under another assetInfoKey.
    if (spriteSheets.contains(sheet)) {
        return Log::Error("GlobalAsset LoadSpriteSheet duplication spritesheet name: {}", sheet);
    }

    const std::vector<engine::SpriteRef> sprites = AssetLoader::LoadAssetWithSubAssets({assetInfoKey, sheet});
    if (sprites.empty()) return Log::Error("GlobalAsset LoadSpriteSheet spritesheet's subsprites number is 0.");

    // Built aside and stored at the end, so that a duplicate name leaves no half-filled sheet
    // behind.
    Sheet byName;
    for (const engine::SpriteRef& sprite : sprites) {
        if (byName.Contains(sprite->name)) return Log::Error("{} has two sprites called {}", sheet, sprite->name);
        byName.Add(sprite->name, sprite);
    }
    spriteSheets.emplace(sheet, std::move(byName));
}

engine::SpriteRef GetSpriteFromSheet(std::string_view sheet, std::string_view spriteName) {
    const engine::SpriteRef* sprite = SheetOrEmpty(sheet).Find(spriteName);
    return sprite ? *sprite : nullptr;
}

std::vector<engine::SpriteRef> GetSpritesFromSheet(std::string_view sheet, std::string_view spriteNamePart) {
    std::vector<engine::SpriteRef> sprites;
    for (const auto& [name, sprite] : SheetOrEmpty(sheet)) {
        // An empty part is found in every name and so returns the whole sheet.
        if (name.find(spriteNamePart) != name.npos) sprites.push_back(sprite);
    }
    return sprites;
}

void DeleteSpriteSheet(std::string_view sheet) { spriteSheets.erase(std::string(sheet)); }

void ClearSpriteSheet() { spriteSheets.clear(); }

}  // namespace plinth::GlobalAsset
