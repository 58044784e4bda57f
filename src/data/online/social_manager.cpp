/*
 * Passes sign-in and screen requests to the platform's social service and handles its answers.
 * Authenticate starts a sign-in whose callback reaches HandleAuthenticated, which records the
 * outcome in GameData and, on success, copies the user into the profile and queues a notification.
 * The remaining handlers only write to the log.
 */
#include "data/online/social_manager.h"

#include "base/log.h"
#include "core/notifications/notification_queue.h"
#include "data/model/game_data.h"
#include "online/social.h"

namespace plinth {

namespace Social = online::Social;

// Built at the first call and kept until the program ends, so the `this` that Authenticate hands
// to its callback outlives the sign-in.
SocialManager& SocialManager::Instance() {
    static SocialManager manager;
    return manager;
}

void SocialManager::Authenticate() {
    // Once a sign-in has succeeded, further calls do nothing. A failed one stores false, so the
    // next call tries again.
    if (GameData::Instance().SocialAuthenticateSuccess) return;
    Social::SignIn([this](bool success) { HandleAuthenticated(success); });
}

void SocialManager::ShowAchievements() {
    if (Social::LocalUser().signedIn) Social::ShowAchievements();
}

void SocialManager::ShowLeaderboard() {
    if (Social::LocalUser().signedIn) Social::ShowLeaderboard();
}

void SocialManager::HandleAuthenticated(bool success) {
    GameData::Instance().SocialAuthenticateSuccess = success;
    Log::Info("HandleAuthenticated: success = {}", success);
    // A failed sign-in leaves the profile's name and tag as they were and queues nothing.
    if (!success) return;

    const Social::User user = Social::LocalUser();
    Log::Info("UserName:{}nUser ID:{} nIsUnderage: {}", user.name, user.id, user.underage);
    TheProfile().UserName = user.name;
    TheProfile().UserTag = user.id;
    NotificationQueue::Instance().Push(NotificationName::NotifyGameCenterLogin);
}

void SocialManager::HandleProgressReported(bool success) { Log::Info("HandleProgressReported: success = {}", success); }

void SocialManager::HandleScoreReported(bool success) { Log::Info("HandleScoreReported: success = {}", success); }

void SocialManager::HandleFriendsLoaded(bool success) {
    Log::Info("HandleFriendsLoaded: success = {}", success);
    for (const std::string& name : Social::LocalUser().friends) Log::Info("friend = {}", name);
}

void SocialManager::HandleAchievementsLoaded(std::span<const std::string> achievements) {
    Log::Info("HandleAchievementsLoaded");
    for (const std::string& achievement : achievements) Log::Info("achievement = {}", achievement);
}

void SocialManager::HandleAchievementDescriptionsLoaded(std::span<const std::string> descriptions) {
    Log::Info("HandleAchievementDescriptionsLoaded");
    for (const std::string& description : descriptions) Log::Info("achievementDescription = {}", description);
}

}  // namespace plinth
