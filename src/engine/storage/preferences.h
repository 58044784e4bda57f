#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "base/clock.h"

namespace plinth::engine {

class PreferencesFile;

/// Texts and integers by key that outlast the run. A change is seen at once and reaches the disk with the next
/// Commit, together with all others or not at all. A spare copy stands in for a file that is found damaged.
class Preferences {
public:
    /// Throws std::runtime_error when a file is there but may not be read: starting afresh would lose it.
    explicit Preferences(std::string folder);
    /// Commits what is left.
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::optional<std::string> GetString(std::string_view key) const;
    /// Nothing when the key is missing or holds no integer.
    std::optional<int> GetInt(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void Delete(std::string_view key);

    /// Returns whether the disk holds every change. Meant for the end of each frame: it costs nothing without
    /// changes, and after a failure it keeps them and tries again every kRetryInterval.
    bool Commit();

    static constexpr Clock::Ticks kRetryInterval = 2 * Clock::kSecond;

    /// Called when writing begins to fail, and not again until it has worked, with the system's error when it gave
    /// one (a full disk, a folder that may not be written) and an empty one otherwise.
    std::function<void(std::error_code)> OnWriteFailed;

    const std::string& Folder() const { return _folder; }

private:
    std::unique_ptr<PreferencesFile> Load(const std::string& path);
    /// Nothing when it works; else the system's error, or an empty one when it gave none.
    std::optional<std::error_code> TryWrite();
    void WriteMain();
    void WriteSpare();

    std::string _folder;
    std::string _mainPath;
    std::string _sparePath;
    /// Null while the file has yet to be made from all the values.
    std::unique_ptr<PreferencesFile> _main;
    std::unique_ptr<PreferencesFile> _spare;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string, std::less<>> _changed;
    std::optional<Clock::Ticks> _failedAt;
};

}  // namespace plinth::engine
