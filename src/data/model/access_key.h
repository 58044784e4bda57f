#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/notifications/notification_center.h"

namespace plinth {

/// The parts in which the profile is stored.
namespace AccessKey {

inline constexpr std::string_view Base = "Archive_Base";
inline constexpr std::string_view Locks = "Archive_Locks";
inline constexpr std::string_view Cards = "Archive_Cards";
inline constexpr std::string_view Decks = "Archive_Decks";
inline constexpr std::string_view Boxs = "Archive_Boxs";
inline constexpr std::string_view Records = "Archive_Records";
inline constexpr std::string_view Achievements = "Archive_Achievements";
inline constexpr std::string_view Statistics = "Archive_Statistics";
inline constexpr std::string_view Tournament = "Tournament";
inline constexpr std::string_view Options = "Archive_Options";
/// What the backend has yet to hear of. Files from before it have none, and owe nothing.
inline constexpr std::string_view Backend = "Archive_Backend";

/// In the order of loading and saving.
inline constexpr std::array Keys{Base,         Locks,      Cards,      Decks,   Boxs,   Records,
                                 Achievements, Statistics, Tournament, Options, Backend};

}  // namespace AccessKey

/// Asks for these parts to be stored.
inline void RequestSave(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) Post(NotificationName::NotifySaveProfile, key);
}

}  // namespace plinth
