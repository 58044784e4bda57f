/*
 * Stores and restores a fought battle, and tells whether it can be fought again. ReadFrom and
 * WriteTo go through the same fields in the same order and pass no field names, so a change to one
 * needs the same change in the other. ReadFrom does not judge the sides it reads; CanBeReplayed
 * does.
 */
#include "data/model/record.h"

#include "core/tables/presentation_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/box.h"

namespace plinth {
namespace {

constexpr std::size_t kLeastAgentSize = 22;

bool Plays(const Agent& agent, kAlliance alliance, kOracleID owner) {
    return agent.Alliance == alliance && agent.OracleID == owner;
}

}  // namespace

bool Record::CanBeReplayed() const {
    // The count is tested before the agents are indexed, so an empty or short list gives false.
    return FindRow<ThemeTableData>(MapEntry) && Agents.size() == 2 &&
           Plays(Agents[0], kAlliance::Blue, kOracleID::Oracle1) &&
           Plays(Agents[1], kAlliance::Red, kOracleID::Oracle2);
}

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
