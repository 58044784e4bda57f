#pragma once

#include "core/tables/presentation_rows.h"
#include "core/utils/random_x.h"
#include "data/model/agent.h"

// How opponents get their formations and their strength. Their cards have ids from 0 down.
namespace plinth::GameHelper {

/// Replaces whatever the agent holds with these cards, each placed where its kind likes to stand. One that fits nowhere
/// is left out.
void ArrangeFormation(Agent& agent, std::vector<Card> cards, RandomX& random);
/// Replaces whatever the agent holds with a generated formation of that energy.
void DecideFormation(Agent& agent, int energy, RandomX& random);
/// Varies an agent read from a lesson: all but the lead cards are swapped for others of their cost, and the formation
/// may be mirrored.
void DecideFormation(Agent& agent, const LessonTableData& lesson, RandomX& random);

/// Makes every card one of star 1 and shifts all levels alike, to come as near to the power as whole levels can.
void DistributePower(Agent& agent, int power);
/// The same, to the power that 12 energy has halfway between the two levels.
void DistributePowerByLevel(Agent& agent, int minLevel, int maxLevel);

/// The battlefield of the player's grade, or any of the ladder's.
int GetTheme(bool random);

}  // namespace plinth::GameHelper
