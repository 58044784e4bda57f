/*
 * Moves a box to and from six unnamed fields, so both methods must keep the same order and widths.
 * The moment is written as it stands and brought into range on reading: a stored -5 becomes 0.
 */
#include "data/model/box.h"

#include <algorithm>

namespace plinth {

void Box::ReadFrom(ByteReader& reader) {
    Index = reader.ReadInt32();
    Entry = reader.ReadInt32();
    Level = reader.ReadInt32();
    Unlocked = reader.ReadBool();
    OpenTimestamp = ReadMoment(reader);
    Medal = reader.ReadInt32();
}

void Box::WriteTo(ByteWriter& writer) const {
    writer.WriteInt32(Index);
    writer.WriteInt32(Entry);
    writer.WriteInt32(Level);
    writer.WriteBool(Unlocked);
    writer.WriteInt64(OpenTimestamp);
    writer.WriteInt32(Medal);
}

Clock::Ticks ReadMoment(ByteReader& reader) { return std::clamp<Clock::Ticks>(reader.ReadInt64(), 0, Clock::kLatest); }

}  // namespace plinth
