#pragma once

#include <span>

#include "data/online/leaderboard_data.h"
#include "data/opponents/opponent_ball.h"

/// The shuffled pool from which matches and the ladder take their opponents.
namespace plinth::OpponentBucket {

inline constexpr int CAPACITY = 100;
/// From this many handed out, the pool asks for fresh players.
inline constexpr int SAFE_INDEX = 90;

/// Fills the pool with lessons and generated opponents, and leaves it asking for players.
void Reload();
/// Fills the pool with other players first.
void Reload(std::span<const LeaderboardPlayer> players);
bool NeedReload();
void Reset();

int Count();
/// Null outside the pool.
const OpponentBall* GetBall(int index);
/// Starts over after the last one.
OpponentBall NextBall();

/// Change the medal score after a match, report it, and return the change.
int Win();
int Lose();

}  // namespace plinth::OpponentBucket
