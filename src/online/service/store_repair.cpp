#include "online/service/store_repair.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "online/service/store.h"

namespace plinth::online {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(SQLite::Database& database, const std::string& sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database.getHandle(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        throw std::runtime_error(fmt::format("Cannot read the store: {}", sqlite3_errmsg(database.getHandle())));
    }
    return {prepared, sqlite3_finalize};
}

/// An identifier of our own layout, quoted.
std::string Quoted(const std::string& name) { return '"' + name + '"'; }

std::vector<std::string> Texts(SQLite::Database& database, const char* sql, const std::string& parameter = {}) {
    SQLite::Statement query(database, sql);
    if (!parameter.empty()) query.bind(1, parameter);
    std::vector<std::string> texts;
    while (query.executeStep()) texts.push_back(query.getColumn(0).getString());
    return texts;
}

/// How a table's rows are read in order, and found again past a stretch that cannot be read: by the rowid, or by the
/// first column of the primary key of a table without one. Every such column of the layout is a number.
std::string OrderOf(SQLite::Database& layout, const std::string& table) {
    const bool withoutRowid =
        !Texts(layout, "SELECT 1 FROM sqlite_master WHERE name = ? AND sql LIKE '%WITHOUT ROWID%'", table).empty();
    if (!withoutRowid) return "rowid";
    return Quoted(Texts(layout, "SELECT name FROM pragma_table_info(?) WHERE pk = 1", table).at(0));
}

/// Whether a column of the table is its rowid under a name of its own, as an INTEGER PRIMARY KEY is.
bool NamesItsRowid(SQLite::Database& layout, const std::string& table) {
    const std::vector<std::string> key =
        Texts(layout, "SELECT upper(type) FROM pragma_table_info(?) WHERE pk > 0", table);
    return key.size() == 1 && key.front() == "INTEGER";
}

/// Throws unless `result`, of a step of a statement on `in`, tells of damage.
void Damaged(SQLite::Database& in, int result) {
    if (result != SQLITE_CORRUPT && result != SQLITE_NOTADB) {
        throw std::runtime_error(fmt::format("Cannot read the store: {}", sqlite3_errmsg(in.getHandle())));
    }
}

/// The least key from which `read`, which reads the rows from its key on, can read on past `failed`, a key from which
/// it cannot, if there is one. A read that begins within a stretch that cannot be read fails, and one that begins past
/// it reads on; so the end of the stretch is looked for ever further on, and then between the last look that failed
/// and the first that did not.
std::optional<std::int64_t> FirstPastDamage(SQLite::Database& in, sqlite3_stmt* read, std::int64_t failed) {
    const auto reads = [&](std::int64_t key) {
        sqlite3_reset(read);
        sqlite3_bind_int64(read, 1, key);
        const int result = sqlite3_step(read);
        if (result == SQLITE_ROW || result == SQLITE_DONE) return true;
        Damaged(in, result);
        return false;
    };
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::int64_t below = failed;
    std::int64_t step = 1;
    while (true) {
        if (below > kMost - step) return std::nullopt;
        if (reads(below + step)) break;
        below += step;
        step = std::min(2 * step, kMost / 2);
    }
    std::int64_t above = below + step;
    while (above - below > 1) {
        const std::int64_t middle = below + (above - below) / 2;
        (reads(middle) ? above : below) = middle;
    }
    return above;
}

/// Copies the rows of `table` that can be read from `in` into `to`, in the columns that both have, each under its key.
Repair::Table Copy(SQLite::Database& in, SQLite::Database& to, const std::string& table) {
    Repair::Table copied{table};
    std::vector<std::string> columns;
    const std::vector<std::string> had = Texts(in, "SELECT name FROM pragma_table_info(?)", table);
    for (const std::string& column : Texts(to, "SELECT name FROM pragma_table_info(?)", table)) {
        if (std::ranges::find(had, column) != had.end()) columns.push_back(Quoted(column));
    }
    if (columns.empty()) return copied;
    const std::string order = OrderOf(to, table);
    if (order == "rowid" && !NamesItsRowid(to, table)) columns.insert(columns.begin(), "rowid");

    std::string list;
    std::string places;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + column;
        places += places.empty() ? "?" : ", ?";
    }
    const Statement read = Prepare(in, fmt::format("SELECT {0}, {1} FROM {2} NOT INDEXED WHERE {1} >= ? ORDER BY {1}",
                                                   list, order, Quoted(table)));
    const Statement write =
        Prepare(to, fmt::format("INSERT OR IGNORE INTO {} ({}) VALUES ({})", Quoted(table), list, places));

    const auto count = static_cast<int>(columns.size());
    // Every key of the layout is 0 or more.
    std::int64_t from = 0;
    while (true) {
        sqlite3_reset(read.get());
        sqlite3_bind_int64(read.get(), 1, from);
        int result = SQLITE_OK;
        while ((result = sqlite3_step(read.get())) == SQLITE_ROW) {
            for (int column = 0; column < count; ++column) {
                sqlite3_bind_value(write.get(), column + 1, sqlite3_column_value(read.get(), column));
            }
            if (sqlite3_step(write.get()) != SQLITE_DONE) {
                throw std::runtime_error(fmt::format("Cannot write the new store: {}", sqlite3_errmsg(to.getHandle())));
            }
            sqlite3_reset(write.get());
            copied.kept += sqlite3_changes(to.getHandle());
            const std::int64_t key = sqlite3_column_int64(read.get(), count);
            if (key == std::numeric_limits<std::int64_t>::max()) return copied;
            from = key + 1;
        }
        if (result == SQLITE_DONE) return copied;
        Damaged(in, result);
        if (!copied.unread) copied.unread = sqlite3_errmsg(in.getHandle());
        const std::optional<std::int64_t> past = FirstPastDamage(in, read.get(), from);
        if (!past) return copied;
        from = *past;
    }
}

/// Removes a store's file and its side files.
void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

}  // namespace

Repair RepairStore(const fs::path& folder) {
    const fs::path file = Store::File(folder);
    if (!fs::exists(file)) throw std::runtime_error(fmt::format("There is no store {} to repair.", file.string()));
    std::int64_t version = 0;
    try {
        SQLite::Database damaged(file.string(), SQLite::OPEN_READONLY);
        version = damaged.execAndGet("PRAGMA user_version").getInt64();
    } catch (const SQLite::Exception& failure) {
        throw std::runtime_error(
            fmt::format("The store {} cannot be read at all: {}. Put back a copy of it, or move it "
                        "away to start on an empty store.",
                        file.string(), failure.what()));
    }
    if (version > Store::kLayoutVersion) {
        throw std::runtime_error(fmt::format("The store {} is from a later version of the server.", file.string()));
    }

    // Made beside the damaged store, which stays in place until the new one is whole.
    const fs::path made = file.string() + ".repairing";
    RemoveStore(made);
    {
        // Laid out as the damaged one was, so that the new store is upgraded as that one would have been.
        Database laidOut(made);
        laidOut.Transact([&] { Store::LayOut(laidOut, 0, version); });
    }
    std::vector<Repair::Table> tables;
    {
        SQLite::Database from(file.string(), SQLite::OPEN_READONLY);
        SQLite::Database to(made.string(), SQLite::OPEN_READWRITE);
        to.exec("BEGIN");
        for (const std::string& table :
             Texts(to, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            tables.push_back(Copy(from, to, table));
        }
        to.exec("COMMIT");
    }
    Repair repair{Store::SetAside(folder), std::move(tables)};
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(made.string() + suffix)) fs::rename(made.string() + suffix, file.string() + suffix);
    }
    // Upgraded, and read through.
    const Store repaired(folder);
    return repair;
}

}  // namespace plinth::online
