#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "online/service/damage_watch.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace plinth::online {

class SharedMap;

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

/// One SQLite file, shared by threads. Writes take turns on one connection, and those that queue up behind one another
/// share a commit. Reads go side by side, each on a read-only connection of its own. Every failure throws.
class Database {
public:
    /// Makes the file, readable by its owner only, when it is missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs `work` alone. On return all its changes are on the disk; when it throws, none of them is.
    /// The calls below are for `work` to make.
    void Transact(const std::function<void()>& work);
    /// Runs `work` beside the writes and other reads, on what the writes had committed when it began. The calls below
    /// are for `work` to make, and any of them that would change the store throws.
    void Read(const std::function<void()>& work);

    void RunScript(Sql statements);

    /// How many read-only connections are open, busy or not.
    std::size_t Readers();

    /// What SQLite finds wrong on reading every page of the file, if anything. For `work` to call.
    std::optional<std::string> FindDamage();
    /// Reads every page of the file beside the work, on a connection of its own (see DamageWatch). From damage that it
    /// finds, which is logged with `remedy`, every Transact throws StoreDamaged. Meanwhile the log is copied into the
    /// file only as far as the check lets it, rather than the writes waiting for the check.
    void CheckBeside(std::string remedy);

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
    class Connection;
    class Using;

    /// Transactions that queued up behind one another share one commit, and so one wait for the disk.
    struct Batch {
        int size = 0;
        std::promise<void> outcome;
        std::shared_future<void> committed = outcome.get_future();
    };

    /// Undoes `work` alone when it throws, and returns what it threw.
    std::exception_ptr Attempt(const std::function<void()>& work);
    /// That of the transaction or read which this thread is running.
    Connection& Current() const;
    std::unique_ptr<Connection> TakeReader();
    void ReturnReader(std::unique_ptr<Connection> reader);
    /// Copies the log into the file and begins it again, so that readers beside the writes cannot make it grow for
    /// ever.
    void EmptyLog();
    void AskToCopyLog();
    /// Until `stop`, copies the log into the file whenever asked, beside the writes, so that emptying it leaves little
    /// to copy while the writes wait.
    void CopyLog(const std::stop_token& stop);
    /// Until `stop`, so that a burst of reads leaves no connections open once it is over.
    void CloseIdleReaders(const std::stop_token& stop);
    SQLite::Statement& Prepare(Sql sql);
    static void Bind(SQLite::Statement& statement, int index, std::int64_t number);
    static void Bind(SQLite::Statement& statement, int index, const std::string& text);

    std::filesystem::path _file;
    /// Before the connections, so that it outlives them all (see SharedMap). Readers read through it.
    std::unique_ptr<SharedMap> _map;

    std::mutex _turn;
    std::atomic<int> _queuing = 0;
    Batch _batch;
    std::unique_ptr<Connection> _writer;

    /// How long the log is, in pages, after the last commit.
    std::atomic<int> _logPages = 0;
    /// A connection of its own, so that copying takes nothing from the writer.
    std::unique_ptr<Connection> _copier;
    std::mutex _copyMutex;
    std::condition_variable_any _copyAsked;
    bool _copyWanted = false;

    using Clock = std::chrono::steady_clock;
    struct IdleReader {
        std::unique_ptr<Connection> connection;
        Clock::time_point since;
    };

    std::mutex _readersMutex;
    std::condition_variable _readerReturned;
    /// The latest returned last.
    std::vector<IdleReader> _idleReaders;
    std::size_t _readers = 0;
    /// Last, so that they stop before the rest is gone.
    std::jthread _sweeper;
    std::jthread _copying;
    DamageWatch _watch;

    static thread_local Connection* _current;
};

}  // namespace plinth::online
