#pragma once

#include "core/tables/column_values.h"

namespace plinth {

enum class BattleMode {
    Tournament = 0,  ///< against the keepers of the ladder
    Match = 1,
    Practice = 2,
    Inspect = 3,
};

/// How a battle has ended.
struct NotifyBattleResult {
    BattleMode Mode;
    /// Of the last round; the winner of the whole is BattleQueue::Result.
    bool Win = false;
    /// The medals won or, if negative, lost.
    int Score = 0;
    /// The prize of the winning streak, if any.
    ItemType BonusType = ItemType::None;
    int BonusEntry = 0;
    int BonusNumber = 0;
};

}  // namespace plinth
