#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

/// The sprite sheets that the code takes sprites from, by their file names: AssetName::UISheet and the like.
namespace plinth::GlobalAsset {

/// A sheet that is stored already, has no sprites or has two of one name is logged and changes nothing.
void LoadSpriteSheet(std::string_view assetInfoKey, std::string_view sheet);

/// Null when the sheet or the name is unknown.
engine::SpriteRef GetSpriteFromSheet(std::string_view sheet, std::string_view spriteName);
/// Those whose names contain `spriteNamePart`, in the sheet's order.
std::vector<engine::SpriteRef> GetSpritesFromSheet(std::string_view sheet, std::string_view spriteNamePart);

void DeleteSpriteSheet(std::string_view sheet);
void ClearSpriteSheet();

}  // namespace plinth::GlobalAsset
