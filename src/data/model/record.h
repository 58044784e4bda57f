#pragma once

#include <vector>

#include "base/clock.h"
#include "data/model/agent.h"

namespace plinth {

/// All that it takes to fight a past battle again.
struct Record {
    int Version = 0;
    Clock::Ticks EndTicks = 0;
    int MapEntry = 0;
    int RandomSeed = 0;
    /// Blue, then red.
    std::vector<Agent> Agents;
    kAlliance Winner = kAlliance::Clear;

    /// Whether it has a known battlefield and the two sides. Only a damaged save holds one that has not.
    bool CanBeReplayed() const;

    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    bool operator==(const Record&) const = default;
};

}  // namespace plinth
