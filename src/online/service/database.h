#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace plinth::online {

/// The text of a statement. It has to be a constant, so nothing from outside can become part of one.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// A statement that is being run, and the row that it has come to.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : _statement(statement) {}
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    /// Moves to the next row, at first to the first; false when there is none.
    bool Next();
    std::int64_t Number(int column) const;
    int Int(int column) const { return static_cast<int>(Number(column)); }
    std::string Text(int column) const;

private:
    SQLite::Statement& _statement;
};

/// One SQLite file, shared by threads that take turns at it in transactions. Every failure throws.
class Database {
public:
    /// Makes the file, readable by its owner only, when it is missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs `work` alone. On return all its changes are on the disk; when it throws, none of them is.
    /// The calls below are for `work` to make.
    void Transact(const std::function<void()>& work);

    void RunScript(Sql statements);

    template <class... Values>
    Rows Query(Sql sql, const Values&... parameters) {
        SQLite::Statement& statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, parameters), ...);
        return Rows(statement);
    }

    template <class... Values>
    void Run(Sql sql, const Values&... parameters) {
        Query(sql, parameters...).Next();
    }

    /// The first column of the first row, if there is a row.
    template <class... Values>
    std::optional<std::int64_t> Number(Sql sql, const Values&... parameters) {
        Rows rows = Query(sql, parameters...);
        return rows.Next() ? std::optional(rows.Number(0)) : std::nullopt;
    }

private:
    /// Transactions that queued up behind one another share one commit, and so one wait for the disk.
    struct Batch {
        int size = 0;
        std::promise<void> outcome;
        std::shared_future<void> committed = outcome.get_future();
    };

    /// Undoes `work` alone when it throws, and returns what it threw.
    std::exception_ptr Attempt(const std::function<void()>& work);
    SQLite::Statement& Prepare(Sql sql);
    static void Bind(SQLite::Statement& statement, int index, std::int64_t number);
    static void Bind(SQLite::Statement& statement, int index, const std::string& text);

    std::mutex _turn;
    std::atomic<int> _queuing = 0;
    Batch _batch;
    std::unique_ptr<SQLite::Database> _connection;
    std::map<const char*, std::unique_ptr<SQLite::Statement>> _prepared;
};

}  // namespace plinth::online
