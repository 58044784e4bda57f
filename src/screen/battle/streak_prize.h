#pragma once

#include <string>

#include "core/tables/column_values.h"
#include "engine/render/sprite.h"

// How a prize of the winning streak is shown.
namespace plinth {

/// For cards, a blank one of their quality. Null for a type that is no prize.
engine::SpriteRef PrizeIcon(ItemType type, int entry);
/// "× 20".
std::string PrizeAmount(int number);

}  // namespace plinth
