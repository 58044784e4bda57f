#pragma once

#include <string>

// Rough treatment of the whole game. Each trial returns a line of figures, and throws at the first thing that it finds.
namespace plinth::endurance {

/// Touches at random across restarts and jumps of the clock, and every so often has to find the way home.
std::string TouchAtRandom(int touches, unsigned seed);

/// Kills a playing game over and over. Each start has to find what was saved at the end of one of the last two frames.
std::string KillAtRandom(int kills, unsigned seed);

}  // namespace plinth::endurance
