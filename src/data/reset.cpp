/*
 * Returns process-wide player state to its starting values in place. Each global holder needs its
 * own statement here, so one left out would carry its data over into the next profile.
 */
#include "data/reset.h"

#include "core/notifications/notification_queue.h"
#include "core/settings/switches.h"
#include "data/model/game_data.h"
#include "data/online/leaderboard_data.h"
#include "data/opponents/opponent_bucket.h"
#include "data/opponents/tournament_data.h"

namespace plinth {

void ResetPlayerData() {
    GameData::Instance() = {};
    Card::Counters = {};
    OpponentBucket::Reset();
    TournamentData::Reset();
    LeaderboardData::Players.clear();
    NotificationQueue::Instance().Reset();
    Switches::MusicEnabled = Switches::SoundEnabled = Switches::DamageFloating = true;
}

}  // namespace plinth
