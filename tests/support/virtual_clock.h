#pragma once

#include "base/clock.h"

namespace plinth {

/// Stands in for the local clock for as long as it lives, and moves only when told to.
class VirtualClock {
public:
    explicit VirtualClock(const Clock::DateTime& start = {2030, 3, 14, 9, 26, 53, 589})
        : _now(Clock::ToTicks(start)), _previous(Clock::SetSource([this] { return _now; })) {}
    ~VirtualClock() { Clock::SetSource(std::move(_previous)); }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(Clock::Ticks span) { _now += span; }

private:
    Clock::Ticks _now;
    Clock::Source _previous;
};

}  // namespace plinth
