#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plinth {

struct LeaderboardPlayer {
    std::string ID;
    /// The rank, from 1.
    int NO = 0;
    std::string Name;
    int Score = 0;
    /// The share code of the player's formation.
    std::string Url;
};

namespace LeaderboardData {

/// The social service's leaderboard of medals.
inline constexpr std::string_view LEADERBOARD_ID = "L1001";

/// The rows that the backend sent last.
inline std::vector<LeaderboardPlayer> Players;

}  // namespace LeaderboardData
}  // namespace plinth
