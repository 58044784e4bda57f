#pragma once

#include "base/vec3.h"
#include "data/model/agent.h"

// From a formation's cards to units on the field.
namespace plinth {

class Unit;

namespace GameHelper {

bool IsFlyingCard(const Card& card);

}  // namespace GameHelper

namespace BattleHelper {

/// These two return a unit that has been placed, born and published.
Unit& CreateNexus(const Agent& agent, Vec3 position);
Unit& CreateTroop(const Agent& agent, const Card& card, Vec3 position);

}  // namespace BattleHelper

}  // namespace plinth
