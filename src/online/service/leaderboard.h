#pragma once

#include <vector>

#include "online/messages.h"
#include "online/service/store.h"

/// Every player in order of score, the older account first among equals. For use inside a transaction.
namespace plinth::online::Leaderboard {

/// Enters the player when new. The score is not negative.
void SetScore(Store& store, PlayerKey player, int score);
int Score(Store& store, PlayerKey player);

std::vector<LeaderboardRow> Top(Store& store, int count);
/// With the player in the middle, or as near to it as the ends of the board allow.
std::vector<LeaderboardRow> Around(Store& store, PlayerKey player, int count);

}  // namespace plinth::online::Leaderboard
