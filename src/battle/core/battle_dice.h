#pragma once

/// The only chance in a battle. Every draw is part of the recorded course of it, so nothing on screen may draw here.
namespace plinth::BattleDice {

void SetSeed(int seed);
/// From `min` up to but not including `max`.
int Range(int min, int max);

/// Draws once, whatever the chance, and tells whether a chance of so many percent came up.
bool Roll(float percent);

}  // namespace plinth::BattleDice
