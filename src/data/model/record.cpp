#include "data/model/record.h"

#include "data/model/box.h"

namespace plinth {
namespace {

constexpr std::size_t kLeastAgentSize = 22;

}  // namespace

void Record::ReadFrom(ByteReader& reader) {
    Version = reader.ReadInt32();
    EndTicks = ReadMoment(reader);
    MapEntry = reader.ReadInt32();
    RandomSeed = reader.ReadInt32();
    Agents.assign(reader.ReadCount(kLeastAgentSize), {});
    for (Agent& agent : Agents) agent.ReadFrom(reader);
    Winner = static_cast<kAlliance>(reader.ReadInt32());
}

void Record::WriteTo(ByteWriter& writer) const {
    writer.WriteInt32(Version);
    writer.WriteInt64(EndTicks);
    writer.WriteInt32(MapEntry);
    writer.WriteInt32(RandomSeed);
    writer.WriteCount(Agents.size());
    for (const Agent& agent : Agents) agent.WriteTo(writer);
    writer.WriteInt32(static_cast<int>(Winner));
}

}  // namespace plinth
