#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <SQLiteCpp/Database.h>

namespace plinth::engine {

/// One SQLite file of keys and texts. Damage throws DataError; any other failure throws std::runtime_error.
class PreferencesFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Whether a write waits until the disk has it.
    enum class Sync { Always, Never };

    /// Opens a file that exists.
    PreferencesFile(const std::filesystem::path& path, Sync sync);

    /// Puts a file holding `values` at `path` in one step.
    static void Create(const std::filesystem::path& path, const Values& values, Sync sync);
    /// Renames a damaged file to a name that nothing has yet, and returns that.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

    Values Read();
    /// Makes the file agree with `values` on the `changed` keys: on all of them or on none.
    void Write(const Values& values, const Keys& changed);

private:
    explicit PreferencesFile(SQLite::Database database) : _database(std::move(database)) {}

    SQLite::Database _database;
};

}  // namespace plinth::engine
