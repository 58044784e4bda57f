#pragma once

#include <string>
#include <string_view>

#include "core/settings/battle_codes.h"
#include "data/model/agent.h"

namespace plinth::sim {

/// Ten minutes, a guard: every round ends by itself within three.
inline constexpr int kTickLimit = 24'000;

struct FightResult {
    /// Clear when the limit was reached first.
    kAlliance winner;
    /// The calls of BattleCore::Tick that it took.
    int ticks;
};

/// Throws std::runtime_error when the file cannot be read to its end.
void LoadTables(const std::string& path);

/// Throws std::runtime_error when the code cannot be read.
Agent AgentFromShareCode(std::string_view code);

/// Starts the battle that a launcher has set up and runs it to its end, letting the troops loose as soon as they are
/// ready. The field stays as it ends.
FightResult RunBattle();

/// Sets up one practice round, whatever sides the two agents had. It needs the tables, and no profile.
void SetUpPractice(Agent blue, Agent red, int mapEntry, int seed);
/// Sets one up and runs it.
FightResult FightPractice(Agent blue, Agent red, int seed);

}  // namespace plinth::sim
