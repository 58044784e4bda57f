#pragma once

#include <functional>
#include <string>
#include <vector>

/// Stands in for a platform's social service, of which the desktop has none: nobody is ever signed in.
namespace plinth::online::Social {

struct User {
    bool signedIn = false;
    std::string id;
    std::string name;
    bool underage = false;
    std::vector<std::string> friends;
};

inline User LocalUser() { return {}; }
inline void SignIn(const std::function<void(bool success)>& onResult) { onResult(false); }

// The service's own screens, which only a user who is signed in has.
inline void ShowAchievements() {}
inline void ShowLeaderboard() {}

}  // namespace plinth::online::Social
