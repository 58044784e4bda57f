#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "data/model/profile.h"

namespace plinth {

/// A value for a counter on screen to run to, or to jump to.
struct ToValue {
    int value = 0;
    bool immediately = false;
};

/// How a card that the player does not start with is unlocked.
struct CardUnlock {
    UnlockType type = UnlockType::None;
    /// The grade, or the entry of the shop's goods.
    int entry = 0;
};

/// The state of the running game that every room shares.
struct GameData {
    static GameData& Instance();

    /// Derives the lookups from the tables.
    void Init();

    void ShowGems(bool immediately) { GemValues.push({TheProfile->Gem(), immediately}); }
    void ShowMedals(bool immediately) { RankValues.push({LeaderboardScore, immediately}); }

    /// Null until the profile has been loaded.
    std::unique_ptr<Profile> TheProfile;

    std::string ExitScene;
    std::string EnterScene;
    bool SocialAuthenticateSuccess = false;
    /// The owner of the player's side in the current battle.
    kOracleID OracleID = kOracleID::Oracle0;
    /// The medal score, as the player last saw it. The backend's count wins once it has heard of every change.
    int LeaderboardScore = 0;
    /// The keeper chosen in the ladder popup; -1 before the first choice.
    int LadderOpponentIndex = -1;
    /// Keepers beaten in the current ladder battle.
    int GradeWins = 0;
    /// A bit for each slot whose new box has yet to be seen falling into it.
    int FallBoxIndexMask = 0;
    int WinStreakSeed = 1024;
    /// Matches left in which a weak player's opponent fields one card less.
    int RookieNumber = 100;
    int AdsNumber = 0;

    /// The card entries of each cost, without the beta cards.
    OrderedMap<int, std::vector<int>> CardDict;
    OrderedMap<int, CardUnlock> CardUnlockDict;
    /// The prizes that a streak of each length may pay.
    OrderedMap<int, std::vector<int>> StreakRewardDict;
    /// The prize that the current streak pays at each rewarded length.
    OrderedMap<int, int> CurrentStreakRewardDict;
    std::vector<std::string> NicknameList;

    std::queue<ToValue> GemValues;
    std::queue<ToValue> RankValues;
};

/// The player's profile, which has to have been loaded.
inline Profile& TheProfile() { return *GameData::Instance().TheProfile; }

}  // namespace plinth
