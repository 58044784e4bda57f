#include "online/service/store.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Exception.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "online/service/user_name.h"

namespace plinth::online {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "backend.sqlite";
constexpr std::array<std::string_view, 3> kFileSuffixes{"", "-wal", "-shm"};

constexpr Sql kChanges = R"(
    CREATE TABLE changes (
        serial    INTEGER PRIMARY KEY,
        player    INTEGER NOT NULL,
        change_id TEXT NOT NULL,
        UNIQUE (player, change_id));

    PRAGMA user_version = 2;
)";

/// The last change that each saved game of a player has had made, by its number.
constexpr Sql kDevices = R"(
    CREATE TABLE devices (
        player   INTEGER NOT NULL,
        device   TEXT NOT NULL,
        sequence INTEGER NOT NULL,
        used     INTEGER NOT NULL,
        PRIMARY KEY (player, device)) WITHOUT ROWID;

    PRAGMA user_version = 3;
)";

constexpr Sql kLayout = R"(
    CREATE TABLE players (
        player         INTEGER PRIMARY KEY,
        public_id      TEXT NOT NULL UNIQUE,
        custom_id_hash TEXT NOT NULL UNIQUE,
        display_name   TEXT NOT NULL DEFAULT '',
        avatar_url     TEXT NOT NULL DEFAULT '',
        balance        INTEGER NOT NULL CHECK (balance >= 0));

    CREATE TABLE tickets (
        serial INTEGER PRIMARY KEY,
        hash   TEXT NOT NULL UNIQUE,
        player INTEGER NOT NULL);
    CREATE INDEX tickets_by_player ON tickets (player);

    CREATE TABLE credentials (
        player        INTEGER PRIMARY KEY,
        username      TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        email         TEXT NOT NULL,
        failures      INTEGER NOT NULL DEFAULT 0,
        barred_until  INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE user_data (
        player INTEGER NOT NULL,
        key    TEXT NOT NULL,
        value  TEXT NOT NULL,
        PRIMARY KEY (player, key)) WITHOUT ROWID;

    CREATE TABLE items (
        player     INTEGER NOT NULL,
        item_id    TEXT NOT NULL,
        item_class TEXT NOT NULL,
        UNIQUE (player, item_id));

    CREATE TABLE standings (
        place  INTEGER PRIMARY KEY,
        player INTEGER NOT NULL UNIQUE);

    CREATE TABLE tallies (
        shift   INTEGER NOT NULL,
        prefix  INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (shift, prefix)) WITHOUT ROWID;

    PRAGMA user_version = 1;
)";

/// For each saved game, the token of the change that it made last, which tells that change from another under the same
/// number; and the last of its purchases that it gave up, which is never made afterwards.
constexpr Sql kChangeTokensAndVoidedPurchases = R"(
    ALTER TABLE devices ADD COLUMN token TEXT NOT NULL DEFAULT '';
    ALTER TABLE devices ADD COLUMN voided_purchase INTEGER NOT NULL DEFAULT 0;

    PRAGMA user_version = 6;
)";

/// User names were folded case by case, by a table of our own; and before that they were kept as they were written.
/// Each becomes its key now, unless another has become that key already.
void KeepUserNamesAsKeys(Database& store) {
    std::vector<std::pair<PlayerKey, std::string>> names;
    for (Rows rows = store.Query("SELECT player, username FROM credentials ORDER BY player"); rows.Next();) {
        names.emplace_back(rows.Number(0), rows.Text(1));
    }
    for (const auto& [player, name] : names) {
        const std::string key = UserNameKey(name);
        if (key != name && !store.Number("SELECT 1 FROM credentials WHERE username = ?", key)) {
            store.Run("UPDATE credentials SET username = ? WHERE player = ?", key, player);
        }
    }
    store.RunScript("PRAGMA user_version = 4");
}

/// Each name is kept with its skeleton, which a new name may not share. Names kept before may share one, and each
/// still logs in as it did. A store whose version was set back may have the column already.
void KeepUserNameSkeletons(Database& store) {
    if (!store.Number("SELECT 1 FROM pragma_table_info('credentials') WHERE name = 'skeleton'")) {
        store.RunScript("ALTER TABLE credentials ADD COLUMN skeleton TEXT NOT NULL DEFAULT ''");
    }
    std::vector<std::pair<PlayerKey, std::string>> names;
    for (Rows rows = store.Query("SELECT player, username FROM credentials ORDER BY player"); rows.Next();) {
        names.emplace_back(rows.Number(0), rows.Text(1));
    }
    for (const auto& [player, name] : names) {
        store.Run("UPDATE credentials SET skeleton = ? WHERE player = ?", UserNameSkeleton(name), player);
    }
    store.RunScript("CREATE INDEX IF NOT EXISTS credentials_by_skeleton ON credentials (skeleton)");
}

/// A new name is kept with the skeleton of its letters as written too. Names kept before have none, since only their
/// folded form was kept: a later name is held to their folded skeleton alone.
void KeepWrittenSkeletons(Database& store) {
    if (!store.Number("SELECT 1 FROM pragma_table_info('credentials') WHERE name = 'written_skeleton'")) {
        store.RunScript("ALTER TABLE credentials ADD COLUMN written_skeleton TEXT NOT NULL DEFAULT ''");
    }
    store.RunScript("CREATE INDEX IF NOT EXISTS credentials_by_written_skeleton ON credentials (written_skeleton)");
}

}  // namespace

void Store::LayOut(Database& store, std::int64_t version, std::int64_t until) {
    // The version that a step brings the store to.
    const auto due = [&](std::int64_t step) { return version < step && step <= until; };
    if (due(1)) store.RunScript(kLayout);
    if (due(2)) store.RunScript(kChanges);
    if (due(3)) store.RunScript(kDevices);
    if (due(4)) KeepUserNamesAsKeys(store);
    if (due(5)) {
        KeepUserNameSkeletons(store);
        store.RunScript("PRAGMA user_version = 5");
    }
    if (due(6)) store.RunScript(kChangeTokensAndVoidedPurchases);
    if (due(7)) {
        // Skeletons taken before kept runs of blanks and combining marks.
        if (version >= 5) KeepUserNameSkeletons(store);
        KeepWrittenSkeletons(store);
        store.RunScript("PRAGMA user_version = 7");
    }
}

Store::Store(const fs::path& folder, Check check) : Database(folder / kFileName) {
    Transact([&] {
        // Damage beyond the first page shows only when a call reads it, and would then fail every call that does.
        if (const std::optional<std::string> damage = check == Check::AtOpen ? FindDamage() : std::nullopt) {
            throw SQLite::Exception("The backend's store is damaged: " + *damage, SQLITE_CORRUPT);
        }
        const std::int64_t version = Number("PRAGMA user_version").value();
        if (version > kLayoutVersion) throw std::runtime_error("The backend's store is from a later version.");
        LayOut(*this, version, kLayoutVersion);
    });
    if (check == Check::Beside) {
        CheckBeside(
            fmt::format("Stop the server and run plinth-server --repair --data-dir {}, which sets the damaged "
                        "store aside and makes a new one of every row that can be read.",
                        folder.string()));
    }
}

std::optional<fs::path> Store::SetAsideIfDamaged(const fs::path& folder, const std::exception& failure) {
    const auto* error = dynamic_cast<const SQLite::Exception*>(&failure);
    if (!error || (error->getErrorCode() != SQLITE_CORRUPT && error->getErrorCode() != SQLITE_NOTADB)) {
        return std::nullopt;
    }
    return SetAside(folder);
}

fs::path Store::File(const fs::path& folder) { return folder / kFileName; }

std::string Store::Explain(const fs::path& folder, const std::exception& failure) {
    const std::string file = File(folder).string();
    const auto* error = dynamic_cast<const SQLite::Exception*>(&failure);
    const int code = error ? error->getErrorCode() & 0xFF : SQLITE_OK;
    if (code == SQLITE_NOTADB) {
        return fmt::format(
            "The store {} is not a store, or its first page is damaged ({}). Put back a copy of it, or "
            "move it away to start on an empty store.",
            file, failure.what());
    }
    if (code == SQLITE_CORRUPT) {
        return fmt::format(
            "The store {} is damaged ({}). Put back a copy of it, or run plinth-server --repair "
            "--data-dir {}, which sets it aside and makes a new one of every row that can be read.",
            file, failure.what(), folder.string());
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        return fmt::format(
            "The store {} is held by another program ({}), which keeps the server from it. End that "
            "program, then start the server again.",
            file, failure.what());
    }
    const std::string_view reason = failure.what();
    return fmt::format("The store {} cannot be used: {}{}", file, reason, reason.ends_with('.') ? "" : ".");
}

fs::path Store::SetAside(const fs::path& folder) {
    const fs::path file = folder / kFileName;
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;
        for (const std::string_view suffix : kFileSuffixes) {
            const fs::path from = file.string() + std::string(suffix);
            if (fs::exists(from)) fs::rename(from, aside.string() + std::string(suffix));
        }
        return aside;
    }
}

}  // namespace plinth::online
