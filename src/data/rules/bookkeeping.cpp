/*
 * Keeps the profile's counters and unlocks the cards that belong to ladder grades. Achievement
 * counters come into being on first use, and their changes pass through SetAchievement, which
 * stops at the row's MaxValue and tells SocialManager on arrival there.
 */
#include "data/rules/bookkeeping.h"

#include "base/arithmetic.h"
#include "core/settings/progress_codes.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/online/social_manager.h"
#include "data/rules/game_request.h"

namespace plinth {
namespace {

Achieve& CounterOf(int key) {
    // Relies on Add leaving an existing entry alone, or progress would start over at each call.
    TheProfile().Achievements.Add(key, {.Entry = key});
    return TheProfile().Achievements.At(key);
}

void UnlockCardOfGrade(int grade) {
    const auto* row = FindRow<LadderTableData>(grade);
    if (row && row->CardUnlock > 0) GameRequest::UnlockCard(row->CardUnlock, 1);
}

}  // namespace

void Analyzer::AddStatistic(int key, std::int64_t amount) {
    std::int64_t& value = TheProfile().Statistics[key];
    // On overflow the builtin has already stored the wrapped sum, so the limit on the amount's
    // side replaces it.
    if (__builtin_add_overflow(value, amount, &value)) value = amount < 0 ? INT64_MIN : INT64_MAX;
}

void Analyzer::SetStatistic(int key, std::int64_t value) { TheProfile().Statistics[key] = value; }

std::int64_t Analyzer::GetStatistic(int key, std::int64_t defaultValue) {
    TheProfile().Statistics.Add(key, defaultValue);
    return TheProfile().Statistics.At(key);
}

void Analyzer::AddAchievement(int key) { SetAchievement(key, SaturatingAdd(CounterOf(key).Progress, 1)); }

void Analyzer::SetAchievement(int key, int value) {
    const auto& row = GetRow<AchievementTableData>(key);
    Achieve& counter = CounterOf(key);
    // Tested before the write, so completion is reported once: with a MaxValue of 10, going from 9
    // to 10 reports and a later call returns here.
    if (counter.Progress >= row.MaxValue) return;

    counter.Progress = value;
    if (value >= row.MaxValue) SocialManager::Instance().ReportProgress(row.SocialID, 100);
}

void Analyzer::AnalyzeTournamentUnlock() {
    for (int grade = 1; grade <= TheProfile().Grade; ++grade) UnlockCardOfGrade(grade);
}

void Analyzer::AnalyzeTournamentResult() {
    for (int key = AchievementEntry::a2001; key <= AchievementEntry::a2005; ++key)
        SetAchievement(key, TheProfile().Grade);
    UnlockCardOfGrade(TheProfile().Grade);
}

int GameHelper::CompletedAchievementsNumber() {
    return static_cast<int>(std::ranges::count_if(TheProfile().Achievements, [](const auto& counter) {
        // A counter whose key has no row is skipped, not treated as complete.
        const auto* row = FindRow<AchievementTableData>(counter.first);
        return row && counter.second.Progress >= row->MaxValue && !counter.second.Received;
    }));
}

}  // namespace plinth
