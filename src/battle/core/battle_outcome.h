#pragma once

#include "battle/core/battle_result.h"

/// What a decided round does to the profile: nothing, unless it is of a fresh match or ladder battle.
namespace plinth::BattleOutcome {

/// For the moment of the decision, before the queue and the units move on. Returns the medals won or lost.
int BookRound(bool win, bool destroyNexus);

/// Pays a won match its box and its streak prize, and names the prize in the result.
void GrantRewards(NotifyBattleResult& result);

/// Has the parts of the profile stored that the round has changed, since the player may never leave the battle's scene.
void AskForSaves(bool win);

}  // namespace plinth::BattleOutcome
