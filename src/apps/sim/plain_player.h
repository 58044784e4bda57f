#pragma once

#include "base/clock.h"
#include "core/utils/random_x.h"

namespace plinth::sim {

/// A player without cunning, on a clock of their own, who does through the real rules what the screens would let them.
/// Making one starts a new profile.
class PlainPlayer {
public:
    explicit PlainPlayer(Clock::Ticks start);
    ~PlainPlayer();
    PlainPlayer(const PlainPlayer&) = delete;
    PlainPlayer& operator=(const PlainPlayer&) = delete;

    /// Returns whether it was won.
    bool PlayMatch();
    /// Fights each keeper who is still unbeaten, and returns whether that brought a promotion.
    bool TryLadder();
    /// Opens and unlocks boxes, takes prizes, buys the statues that the gems reach, fuses, and fields the strongest.
    void KeepHouse();

    void WaitUntil(Clock::Ticks moment);

private:
    bool WatchBattle();
    void FuseAndField();

    Clock::Ticks _now;
    Clock::Source _previousClock;
    RandomX _random;
};

}  // namespace plinth::sim
