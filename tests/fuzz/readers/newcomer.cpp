/*
 * Sets the stage for the readers and checks what they leave behind. Battle and profile are global,
 * so the destructor resets both, or one input would change the outcome of the next.
 */
#include "fuzz/readers/newcomer.h"

#include <fmt/core.h>

#include "apps/tables/table_packer.h"
#include "battle/core/battle_core.h"
#include "data/model/accessor.h"
#include "data/reset.h"

namespace plinth::fuzz {

void LoadGameData() { PackTables(PLINTH_TABLES); }

Newcomer::Newcomer() : PlainPlayer(Clock::ToTicks({2030, 1, 1, 8})) {}

Newcomer::~Newcomer() {
    ResetBattle();
    ResetPlayerData();
}

void WatchOpening() {
    constexpr int kTicks = 300;
    BattleCore& core = BattleCore::Instance();
    core.Start();
    // The count of ticks bounds the run even if the battle never becomes ready.
    for (int tick = 0; tick < kTicks; ++tick) {
        core.Tick();
        if (core.State() == BattleCoreState::Ready) core.Fight();
    }
}

void RequireSavable() {
    for (const std::string_view key : AccessKey::Keys) {
        if (!Accessor::Deserialize(key, Accessor::Serialize(key))) {
            throw std::logic_error(fmt::format("{} is saved in a form that cannot be read.", key));
        }
    }
}

}  // namespace plinth::fuzz
