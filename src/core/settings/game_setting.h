#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "core/settings/battle_codes.h"
#include "core/tables/column_values.h"
#include "core/tables/local_text.h"

namespace plinth {

/// Where one group of assets lives.
struct AssetInfo {
    std::string AssetBundleUrl;
    int AssetBundleVersion = 1;
    /// An asset's path is this followed by its file name.
    std::string AssetDirectory;
};

/// The lookups that never change.
namespace GameSetting {

inline constexpr auto UnitAtlasKey = std::to_array<std::string_view>(
    {"nexus", "ogre", "tauren", "treant", "berserker", "royalguard", "spartan", "knight", "wolf", "werewolf", "archer",
     "rifleman", "huntress", "rogue", "firemage", "shaman", "reddragon", "bat", "snowman"});

/// Every bundle, by AssetInfoKey or unit atlas key.
const OrderedMap<std::string_view, AssetInfo>& AssetInfoDict();

const OrderedMap<EntityState, std::string_view>& EntityStateName();
const OrderedMap<std::string_view, std::uint32_t>& EntitySortDict();
/// Labels for sets of targets, in the order in which they are tried.
const OrderedMap<std::uint32_t, LocalText::Text>& EntitySortLabelDict();
/// "VerySlow" has no entry.
const OrderedMap<std::string_view, float>& UnitMovementSpeedDict();
/// How much of an aura's strength a card of each cost gives.
const OrderedMap<int, float>& CardExtraPercentDict();
const OrderedMap<kCardQuality, std::string_view>& CardQualityFrame();

}  // namespace GameSetting
}  // namespace plinth
