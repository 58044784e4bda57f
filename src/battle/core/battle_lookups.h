#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/settings/battle_codes.h"
#include "core/tables/local_text.h"

// Between the words of the tables and the codes of the battle.
namespace plinth::BattleHelper {

constexpr kAlliance GetHostileAlliance(kAlliance alliance) {
    return static_cast<kAlliance>(static_cast<int>(kAlliance::All) - static_cast<int>(alliance));
}

/// EntitySort bits; an unknown word adds none.
std::uint32_t GetSortMaskWithStrings(std::span<const std::string> words);
/// One whose text is empty when no label fits.
LocalText::Text GetSortMaskLabel(std::uint32_t sort);

/// World units a second; 0 for an unknown word.
float GetMovementSpeedWithString(std::string_view word);

/// "unknown" for a state without a name, and None for a name without a state.
std::string_view GetEntityStateName(EntityState state);
EntityState GetEntityStateValue(std::string_view name);

/// Ticks as minutes and seconds: "1:02".
std::string TimeFrameToTimeString(int frame);

/// The clip of that weapon striking that armour; empty when there is none.
std::string GetImpactSoundName(std::string_view weaponType, std::string_view armorType);

}  // namespace plinth::BattleHelper
