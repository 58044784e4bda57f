#include "engine/storage/preferences_file.h"

#include <cerrno>
#include <system_error>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include "base/bytes.h"

namespace plinth::engine {
namespace {

namespace fs = std::filesystem;

// SQLite checks the structure of its pages but not what the rows hold.
std::int64_t Checksum(std::string_view key, std::string_view value) {
    const uLong ofKey = crc32_z(0, AsBytes(key).data(), key.size());
    return static_cast<std::int64_t>(crc32_z(ofKey, AsBytes(value).data(), value.size()));
}

/// Tells a damaged file from a full disk or a missing permission, and gives the system's error for those, as SQLite
/// heard it from `database` or, for a file that did not open, as it was left.
auto DetectingDamage(sqlite3* database, auto operation) {
    errno = 0;
    try {
        return operation();
    } catch (const SQLite::Exception& error) {
        // The statements are fixed, so a plain error means that the table is not there.
        const int code = error.getErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DataError(error.what());
        int cause = database ? sqlite3_system_errno(database) : code == SQLITE_CANTOPEN ? errno : 0;
        // SQLite hears of no system error for a write cut short, nor for a file that it could open only to read.
        if (cause == 0 && code == SQLITE_FULL) cause = ENOSPC;
        if (cause == 0 && code == SQLITE_READONLY) cause = EROFS;
        if (cause != 0) throw std::system_error(cause, std::generic_category(), error.what());
        throw;
    }
}

SQLite::Database Open(const fs::path& path, int flags, PreferencesFile::Sync sync) {
    return DetectingDamage(nullptr, [&] {
        SQLite::Database database(path.string(), flags);
        DetectingDamage(database.getHandle(), [&] {
            database.exec(sync == PreferencesFile::Sync::Always ? "PRAGMA synchronous = EXTRA"
                                                                : "PRAGMA synchronous = OFF");
        });
        return database;
    });
}

fs::path JournalOf(const fs::path& path) { return path.string() + "-journal"; }

void SyncFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& path, Sync sync)
    : _database(Open(path, SQLite::OPEN_READWRITE, sync)) {}

void PreferencesFile::Create(const fs::path& path, const Values& values, Sync sync) {
    const fs::path draft = path.string() + ".part";
    fs::remove(draft);
    {
        PreferencesFile file(Open(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, sync));
        file._database.exec("CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL, checksum INTEGER)");
        Keys keys;
        for (const auto& [key, value] : values) keys.insert(key);
        file.Write(values, keys);
    }
    // A journal left by the file that this one replaces would be played back into it.
    fs::remove(JournalOf(path));
    fs::rename(draft, path);
    if (sync == Sync::Always) SyncFolder(path.parent_path());
}

fs::path PreferencesFile::SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (fs::exists(aside)) continue;
        fs::rename(path, aside);
        if (fs::exists(JournalOf(path))) fs::rename(JournalOf(path), JournalOf(aside));
        return aside;
    }
}

PreferencesFile::Values PreferencesFile::Read() {
    return DetectingDamage(_database.getHandle(), [&] {
        const std::string verdict = _database.execAndGet("PRAGMA integrity_check(1)").getString();
        if (verdict != "ok") throw DataError(verdict);

        Values values;
        SQLite::Statement rows(_database, "SELECT key, value, checksum FROM preferences");
        while (rows.executeStep()) {
            std::string key = rows.getColumn(0).getString();
            std::string value = rows.getColumn(1).getString();
            if (Checksum(key, value) != rows.getColumn(2).getInt64()) throw DataError("a value fails its checksum");
            values.emplace(std::move(key), std::move(value));
        }
        return values;
    });
}

void PreferencesFile::Write(const Values& values, const Keys& changed) {
    DetectingDamage(_database.getHandle(), [&] {
        SQLite::Transaction transaction(_database);
        SQLite::Statement store(_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)");
        SQLite::Statement erase(_database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            SQLite::Statement& statement = found != values.end() ? store : erase;
            statement.bind(1, key);
            if (found != values.end()) {
                statement.bind(2, found->second);
                statement.bind(3, Checksum(key, found->second));
            }
            statement.exec();
            statement.reset();
        }
        transaction.commit();
    });
}

}  // namespace plinth::engine
