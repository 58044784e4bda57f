/*
 * One generator serves the whole battle, so the seed and the order of draws fix each result.
 */
#include "battle/core/battle_dice.h"

#include "core/utils/random_x.h"

namespace plinth::BattleDice {
namespace {

RandomX generator(0);

}  // namespace

void SetSeed(int seed) { generator.SetSeed(seed); }
int Range(int min, int max) { return generator.Range(min, max); }
// The draw is 0 to 99: 25 percent succeeds from 75 up, and 0 never does.
bool Roll(float percent) { return percent >= static_cast<float>(100 - Range(0, 100)); }

}  // namespace plinth::BattleDice
