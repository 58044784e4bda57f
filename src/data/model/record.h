#pragma once

#include <vector>

#include "base/clock.h"
#include "data/model/agent.h"

namespace plinth {

/// All that it takes to fight a past battle again.
struct Record {
    static constexpr std::size_t kLeastRecordSize = 28;

    int Version = 0;
    Clock::Ticks EndTicks = 0;
    int MapEntry = 0;
    int RandomSeed = 0;
    /// Blue, then red.
    std::vector<Agent> Agents;
    kAlliance Winner = kAlliance::Clear;

    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    bool operator==(const Record&) const = default;
};

}  // namespace plinth
