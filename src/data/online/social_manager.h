#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plinth {

/// The game's side of the platform's social service.
class SocialManager {
public:
    static SocialManager& Instance();

    void Authenticate();

    /// The service's own screens. They open only for a user who is signed in.
    void ShowAchievements();
    void ShowLeaderboard();

    /// No service takes reports, so these two send nothing.
    void ReportProgress(std::string_view /*achievementID*/, double /*progress*/) {}
    void ReportScore(std::string_view /*leaderboardID*/, std::int64_t /*score*/) {}

    // The service's answers.
    void HandleAuthenticated(bool success);
    void HandleProgressReported(bool success);
    void HandleScoreReported(bool success);
    void HandleFriendsLoaded(bool success);
    void HandleAchievementsLoaded(std::span<const std::string> achievements);
    void HandleAchievementDescriptionsLoaded(std::span<const std::string> descriptions);
};

}  // namespace plinth
