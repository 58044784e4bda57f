#pragma once

/// The ticks since the round started, 40 to a second. It stands still while the troops wait and once the battle ends.
namespace plinth::BattleClock {

int Tick();
void Update();
void Restore();

}  // namespace plinth::BattleClock
