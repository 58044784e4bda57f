#pragma once

#include <string>

#include "core/tables/battle_rows.h"
#include "core/tables/card_rows.h"
#include "core/tables/economy_rows.h"

// What the screens show for a row.
namespace plinth::GameHelper {

/// The aura row of that quality and type, or null.
const CardExtraTableData* FindAuraRow(kCardQuality quality, int extraType);
/// The sprite of the band that names an aura; empty when there is no such aura.
std::string GetQualityBandName(kCardQuality quality, int extraType, bool small);

/// The descriptions, with the rows' parameters filled in.
std::string GetAbilityDescription(const AbilityTableData& ability);
std::string GetAchievementDescription(const AchievementTableData& achievement);

}  // namespace plinth::GameHelper
