#pragma once

#include <optional>

#include "online/messages.h"

/// What the backend's replies do to the profile and the game state. A value that makes no sense is logged and ignored.
namespace plinth::BackendReplies {

inline constexpr std::string_view kLogPrefix = "Backend: ";

/// Takes the name, or a default one in place of a blank; false when it was blank.
bool TakeUserName(const std::string& displayName);

/// Raises the grade to the backend's, which it returns when the reply has one. A grade is never lowered.
std::optional<int> TakeGrade(const online::UserData& reply);
void TakeAdsNumber(const online::UserData& reply);

/// Unlocks the statue and gives its card, unless it is unlocked already; false then.
bool GiveStatue(int entry);
void TakePurchase(const online::Purchase& reply, int price);
/// Gives each statue listed that the profile lacks, and returns the gem count of the reply.
std::optional<int> TakeInventory(const online::Inventory& reply);
/// The medal count of the reply.
std::optional<int> TakeStatistics(const online::Statistics& reply);
void TakeLeaderboard(const online::LeaderboardPage& reply);

}  // namespace plinth::BackendReplies
