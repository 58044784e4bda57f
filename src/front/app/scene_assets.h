#pragma once

#include <array>
#include <string_view>

#include "core/settings/names.h"

// What only one scene needs, and the loading screen lets go of when that scene is left.
namespace plinth {

inline constexpr std::array kBattleBundles{AssetInfoKey::LevelAtlas, AssetInfoKey::UnitTemplates,
                                           AssetInfoKey::ProjectileTemplates};

struct SheetInBundle {
    std::string_view bundle;
    std::string_view sheet;
};

inline constexpr std::array kHomeSheets{SheetInBundle{AssetInfoKey::UiTextures, AssetName::MiniSheet},
                                        SheetInBundle{AssetInfoKey::CardTextures, AssetName::UnitMoveD0Sheet},
                                        SheetInBundle{AssetInfoKey::CardTextures, AssetName::UnitMoveD8Sheet}};

}  // namespace plinth
