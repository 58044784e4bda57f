#pragma once

#include "core/tables/card_rows.h"

// A winning streak's prizes follow from a stored seed, so they stay the same across restarts.
namespace plinth::GameHelper {

/// Draws the prizes: at 3 wins, and at one length each of 4-6, 7-9 and 10-12.
void RefreshCurrentStreakRewardDict();
void TerminateWinStreak();
/// The statue that this streak's card prizes are of.
const CardTableData& GetWinStreakCardTableData();

}  // namespace plinth::GameHelper
