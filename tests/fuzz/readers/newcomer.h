#pragma once

#include "apps/sim/plain_player.h"

namespace plinth::fuzz {

/// Loads the game's own tables.
void LoadGameData();

/// A new profile, the same every time, and no battle. It needs the game data.
class Newcomer final : public sim::PlainPlayer {
public:
    Newcomer();
    ~Newcomer();
};

/// Runs the battle that a launcher has set up until the first blows have fallen. To its end would take too long.
void WatchOpening();

/// Throws std::logic_error unless every part of the profile can be saved and read again.
void RequireSavable();

}  // namespace plinth::fuzz
