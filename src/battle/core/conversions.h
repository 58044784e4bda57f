#pragma once

#include "base/arithmetic.h"
#include "core/settings/game_constant.h"

// From the measures of the tables to those of the battle.
namespace plinth {

constexpr int SecondsToTicks(int seconds) { return SaturatingMul(seconds, GameConstant::GAME_FPS); }
constexpr int SecondsToTicks(float seconds) { return ToInt(seconds * GameConstant::GAME_FPS); }

constexpr float TilesToWorld(float tiles) { return tiles * GameConstant::TILE_METER_SIDE; }

}  // namespace plinth
