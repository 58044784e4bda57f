#pragma once

#include <vector>

#include "data/model/agent.h"

namespace plinth {

namespace GameHelper {

/// How many keepers a set of gate bits counts as beaten.
int CalGradeGatesNumber(int gates);

}  // namespace GameHelper

/// The keepers of the player's grade.
namespace TournamentData {

inline constexpr int BASE_SEED = 1024;

/// Promotes the player once every keeper is beaten, and returns whether it did. The new grade's box is then owed
/// (Profile::PromotionOwed), in the same save, which the backend hears of once it is on the disk.
bool Adjustment();

/// Draws the grade's keepers from the opponent pool and stores them, unless they are drawn already.
void GenerateBall(int grade);
/// Builds their sides, the same every time, each a step stronger than the last.
void GenerateAgent(int grade);
const std::vector<Agent>& Opponents();

void SaveBall(ByteWriter& writer);
void LoadBall(ByteReader& reader);
void Reset();

}  // namespace TournamentData
}  // namespace plinth
