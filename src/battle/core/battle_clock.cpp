/*
 * Keeps one counter for the whole program, moved on by Update and zeroed by Restore.
 */
#include "battle/core/battle_clock.h"

namespace plinth::BattleClock {
namespace {

int tick = 0;

}  // namespace

int Tick() { return tick; }
void Update() { ++tick; }
void Restore() { tick = 0; }

}  // namespace plinth::BattleClock
