/*
 * Holds all values in memory and notes in _changed the keys that the disk has yet to take. A write
 * brings the main file up to date first and the spare second, and clears the notes only once the
 * main file has succeeded, so a failure loses no change. Loading prefers the main file and turns
 * to the spare when that one is missing or damaged.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include <unistd.h>

#include "base/bytes.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/storage/preferences_file.h"

namespace plinth::engine {
namespace {

using Sync = PreferencesFile::Sync;

/// Why a write failed. A folder that may not be written is best told by asking it: SQLite, failing to make its journal
/// there, is left with the error of what it tried next (no such file).
std::error_code Cause(const std::string& folder, std::error_code ofWrite) {
    if (::access(folder.c_str(), W_OK) != 0) return {errno, std::generic_category()};
    return ofWrite;
}

void SetAside(const std::string& path, const DataError& damage) {
    Log::Error("{} is damaged ({}) and is kept as {}", path, damage.what(), PreferencesFile::SetAside(path).string());
}

}  // namespace

Preferences::Preferences(std::string folder)
    : _folder(std::move(folder)),
      _mainPath(_folder + "/preferences.db"),
      _sparePath(_folder + "/preferences.spare.db") {
    _main = Load(_mainPath);
    if (_main) {
        // No spare is open yet, so this makes it anew from all the values just read.
        WriteSpare();
    } else if (Load(_sparePath)) {
        Log::Info("Preferences restored from {}", _sparePath);
        // With every key marked, the next Commit makes the main file again even if nothing else
        // changes.
        for (const auto& [key, value] : _values) _changed.insert(key);
    }
}

Preferences::~Preferences() {
    // Skips the retry wait in Commit, as there is no later chance to write.
    if (!_changed.empty()) TryWrite();
}

std::optional<std::string> Preferences::GetString(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

std::optional<int> Preferences::GetInt(std::string_view key) const { return ParseInt(GetString(key).value_or("")); }

void Preferences::SetString(std::string_view key, std::string value) {
    // An empty text under a new key equals the fresh entry, so only `added` shows that it is a
    // change.
    const auto [entry, added] = _values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    _changed.emplace(key);
}

void Preferences::Delete(std::string_view key) {
    // The key stays in _changed without a value, which tells the file to erase its row.
    if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

bool Preferences::Commit() {
    if (_changed.empty()) return true;
    // The local clock may be put back.
    if (_failedAt && std::abs(Clock::Now() - *_failedAt) < kRetryInterval) return false;

    const std::optional<std::error_code> failure = TryWrite();
    if (!failure) {
        _failedAt.reset();
        return true;
    }
    // Each failure restarts the wait, but only the first in a row calls the handler: failures at 0
    // s and 2 s report once, and a success in between would make the second report again.
    const bool failedBefore = std::exchange(_failedAt, Clock::Now()).has_value();
    if (!failedBefore && OnWriteFailed) OnWriteFailed(*failure);
    return false;
}

std::unique_ptr<PreferencesFile> Preferences::Load(const std::string& path) {
    if (!std::filesystem::exists(path)) return nullptr;
    try {
        auto file = std::make_unique<PreferencesFile>(path, Sync::Always);
        // Assigned only when the whole file has been read, so a damaged one leaves the values
        // untouched.
        _values = file->Read();
        return file;
    } catch (const DataError& damage) {
        SetAside(path, damage);
        return nullptr;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path, error.what()));
    }
}

std::optional<std::error_code> Preferences::TryWrite() {
    try {
        WriteMain();
    } catch (const std::system_error& error) {
        // Commit sets _failedAt after this returns, so retries that fail again are not logged.
        if (!_failedAt) Log::Error("Cannot write {}: {}", _mainPath, error.what());
        return Cause(_folder, error.code());
    } catch (const std::runtime_error& error) {
        if (!_failedAt) Log::Error("Cannot write {}: {}", _mainPath, error.what());
        return Cause(_folder, {});
    }
    // Needs _changed, so it must run before the clear.
    WriteSpare();
    _changed.clear();
    return std::nullopt;
}

void Preferences::WriteMain() {
    // A file deleted while open would still accept writes but vanish on closing, so it is made
    // again.
    if (_main && std::filesystem::exists(_mainPath)) {
        try {
            return _main->Write(_values, _changed);
        } catch (const DataError& damage) {
            SetAside(_mainPath, damage);
        }
    }
    _main.reset();
    PreferencesFile::Create(_mainPath, _values, Sync::Always);
    _main = std::make_unique<PreferencesFile>(_mainPath, Sync::Always);
}

// The spare never waits for the disk: if a power cut tears it, the next start makes it again from the main file.
void Preferences::WriteSpare() {
    try {
        if (_spare) return _spare->Write(_values, _changed);
        PreferencesFile::Create(_sparePath, _values, Sync::Never);
        _spare = std::make_unique<PreferencesFile>(_sparePath, Sync::Never);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot write {}: {}", _sparePath, error.what());
        // _changed is cleared after this, so an open spare would never get the missed keys.
        // Dropping it makes the next write build a whole one.
        _spare.reset();
    }
}

}  // namespace plinth::engine
