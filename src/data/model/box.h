#pragma once

#include "base/bytes.h"
#include "base/clock.h"

namespace plinth {

namespace BoxEntry {
inline constexpr int Small = 1001;
inline constexpr int Big = 1002;
inline constexpr int Free = 1003;
}  // namespace BoxEntry

/// A loot box, waiting in a slot or on its way to being opened.
struct Box {
    int Index = 0;
    int Entry = 0;
    /// The grade that decides its contents.
    int Level = 0;
    /// Whether its countdown has been started.
    bool Unlocked = false;
    Clock::Ticks OpenTimestamp = 0;
    /// Each raises one of its cards to level 2.
    int Medal = 0;

    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    bool operator==(const Box&) const = default;
};

/// Reads a stored moment and brings it into the calendar, so that sums and differences of moments cannot overflow.
Clock::Ticks ReadMoment(ByteReader& reader);

}  // namespace plinth
