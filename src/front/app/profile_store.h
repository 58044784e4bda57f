#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace plinth {

/// Keeps the player's profile in the preferences store, one Base64 text for each part.
class ProfileStore {
public:
    explicit ProfileStore(engine::Preferences& preferences) : _preferences(preferences) {}

    /// Makes the stored profile the current one, or stores a new player's. The text of a part that cannot be read is
    /// kept under the part's key followed by ".unreadable" and a number.
    void LoadProfile();
    /// These two do nothing before the profile has been loaded or after it has been deleted.
    void SaveProfile(std::string_view accessKey);
    void SaveAllParts();
    /// Leaves the profile in memory as it is.
    void DeleteProfile();

private:
    void KeepUnreadable(std::string_view accessKey, const std::string& text);

    engine::Preferences& _preferences;
    bool _loaded = false;
};

}  // namespace plinth
