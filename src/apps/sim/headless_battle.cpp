/*
 * Runs battles without a screen: with the tables loaded, SetUpPractice fills the queue and
 * prepares the core, and RunBattle drives that core to its end. Queue and core are singletons, so
 * one battle is set up and run at a time.
 */
#include "apps/sim/headless_battle.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/files.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/share_code.h"

namespace plinth::sim {

void LoadTables(const std::string& path) {
    ResetBattle();
    if (!TableDataManager::Parse(ReadFile(path))) {
        throw std::runtime_error(fmt::format("{} is not a game-data file.", path));
    }
}

Agent AgentFromShareCode(std::string_view code) {
    Agent agent;
    // A formation written to try a battle, on tables of its own, may cost more than a player's deck holds.
    if (!GameHelper::Base64ToDeck(code, agent.TheDeck, agent.Cards, GameHelper::EnergyLimit::None)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a share code.", code));
    }
    return agent;
}

FightResult RunBattle() {
    BattleCore& core = BattleCore::Instance();
    core.Start();

    // Declared outside the loop because the count is part of the result. It stops at 24'000 if the
    // core has not reached End by then.
    int ticks = 0;
    for (; ticks < kTickLimit && core.State() != BattleCoreState::End; ++ticks) {
        core.Tick();
        // Repeated after each tick, so the troops need no separate wait until they are ready.
        core.Fight();
    }
    return {BattleQueue::Instance().Result(), ticks};
}

void SetUpPractice(Agent blue, Agent red, int mapEntry, int seed) {
    blue.Alliance = kAlliance::Blue;
    // The chained assignment also stores Oracle1 in GameData, so that the global OracleID agrees
    // with blue's.
    blue.OracleID = GameData::Instance().OracleID = kOracleID::Oracle1;
    red.Alliance = kAlliance::Red;
    red.OracleID = kOracleID::Oracle2;

    BattleQueue& queue = BattleQueue::Instance();
    queue.Init(BattleQueueMode::CloseFight);
    queue.AddBlue(std::move(blue));
    queue.AddRed(std::move(red));
    BattleCore::Instance().Init(BattleMode::Practice, mapEntry, seed);
}

FightResult FightPractice(Agent blue, Agent red, int seed) {
    SetUpPractice(std::move(blue), std::move(red), 0, seed);
    return RunBattle();
}

}  // namespace plinth::sim
