#pragma once

#include <cstdint>
#include <string_view>

namespace plinth {

/// The game's side of the platform's social service.
class SocialManager {
public:
    static SocialManager& Instance() {
        static SocialManager manager;
        return manager;
    }

    /// No service takes reports, so these two send nothing.
    void ReportProgress(std::string_view /*achievementID*/, double /*progress*/) {}
    void ReportScore(std::string_view /*leaderboardID*/, std::int64_t /*score*/) {}
};

}  // namespace plinth
