#pragma once

#include <cstdint>

/// The counters behind the statistics and the achievements. Their callers ask for the saves.
namespace plinth::Analyzer {

void AddStatistic(int key, std::int64_t amount);
void SetStatistic(int key, std::int64_t value);
/// A missing statistic is first stored with the default.
std::int64_t GetStatistic(int key, std::int64_t defaultValue);

/// A completed achievement no longer moves.
void AddAchievement(int key);
void SetAchievement(int key, int value);

/// Unlocks the cards of every grade up to the player's.
void AnalyzeTournamentUnlock();
/// After a promotion: the grade achievements and the new grade's card.
void AnalyzeTournamentResult();

}  // namespace plinth::Analyzer

namespace plinth::GameHelper {

/// The achievements whose prize is waiting to be taken.
int CompletedAchievementsNumber();

}  // namespace plinth::GameHelper
