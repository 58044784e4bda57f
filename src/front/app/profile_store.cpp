/*
 * Reads and writes the profile part by part, with `_loaded` as the gate: saving writes only while
 * it is true, so a profile that is half read or deleted cannot replace what is stored.
 */
#include "front/app/profile_store.h"

#include <fmt/core.h>

#include "base/base64.h"
#include "data/model/accessor.h"
#include "data/model/game_data.h"
#include "data/rules/new_player.h"

namespace plinth {
namespace {

// A DataError becomes a posted message and false, so one bad part does not stop the others from
// loading.
bool ReadPart(std::string_view accessKey, std::string_view text) {
    try {
        return Accessor::Deserialize(accessKey, Base64::Decode(text));
    } catch (const DataError& notBase64) {
        Post(NotificationName::NotifyError, notBase64.what());
        return false;
    }
}

}  // namespace

void ProfileStore::LoadProfile() {
    _loaded = false;
    GameData::Instance().TheProfile = std::make_unique<Profile>();

    if (!_preferences.HasKey(AccessKey::Base)) {
        GameHelper::DefaultProfile();
        // Must precede SaveAllParts, which would otherwise write nothing.
        _loaded = true;
        SaveAllParts();
        return;
    }

    for (const std::string_view key : AccessKey::Keys) {
        const std::optional<std::string> text = _preferences.GetString(key);
        // A part with no stored text is passed over, and keeps what the fresh Profile has.
        if (text && !ReadPart(key, *text)) KeepUnreadable(key, *text);
    }
    _loaded = true;
}

void ProfileStore::SaveProfile(std::string_view accessKey) {
    if (_loaded) _preferences.SetString(accessKey, Base64::Encode(Accessor::Serialize(accessKey)));
}

void ProfileStore::SaveAllParts() {
    for (const std::string_view key : AccessKey::Keys) SaveProfile(key);
}

void ProfileStore::DeleteProfile() {
    _loaded = false;
    for (const std::string_view key : AccessKey::Keys) _preferences.Delete(key);
}

void ProfileStore::KeepUnreadable(std::string_view accessKey, const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.unreadable{}", accessKey, number);
        // A free key falls back to `text` and so compares equal. The same broken text therefore
        // takes one number however often it is loaded, and a different one moves on to the next.
        if (_preferences.GetString(key).value_or(text) == text) return _preferences.SetString(key, text);
    }
}

}  // namespace plinth
