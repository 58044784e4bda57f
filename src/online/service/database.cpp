#include "online/service/database.h"

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "base/log.h"
#include "online/descriptor.h"
#include "online/service/shared_map.h"
#include "online/service/store_files.h"

namespace plinth::online {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxBatch = 64;
constexpr std::size_t kMinReaders = 4;
/// A reader that has had nothing to do for this long is closed.
constexpr std::chrono::seconds kReaderIdleTime{5};
/// Past this many pages, about 4 MB, the log is copied into the file and begun again once the reads in it are over.
constexpr int kLogPages = 1000;
/// Past this many, the log is copied into the file beside the writes, so that emptying it leaves only what was written
/// meanwhile to copy while the writes wait. Each new account touches pages of its own in the indexes of random keys,
/// so the log fills faster, and a copy takes longer, as the store grows.
constexpr int kLogPagesToCopy = 100;
/// A log begun again is written over from its start, which the disk does faster than what makes the file longer. Where
/// the readers beside the writes made it longer than this, it is cut back to it.
constexpr int kLogBytesKept = kLogPages * (4096 + 24);

/// Readers read the file through the map that they share, rather than each keeping a cache of their own; SQLite drops
/// a reader's cache whenever the log has changed since its last read, so it need only hold the pages of one read.
constexpr Sql kReaderSettings = "PRAGMA mmap_size = 4294967296; PRAGMA cache_size = -2048; PRAGMA temp_store = MEMORY";

/// Only notes how long the log is: the writer empties it itself, after a commit, rather than SQLite trying to.
int NoteLogPages(void* pages, sqlite3* /*database*/, const char* /*name*/, int count) {
    static_cast<std::atomic<int>*>(pages)->store(count);
    return SQLITE_OK;
}

bool IsDamage(const SQLite::Exception& failure) {
    return failure.getErrorCode() == SQLITE_CORRUPT || failure.getErrorCode() == SQLITE_NOTADB;
}

}  // namespace

/// An open connection, with the statements that have been prepared on it.
class Database::Connection {
public:
    /// A connection serves one thread at a time, so SQLite need not lock it for every call.
    Connection(const Database& of, int flags, const char* vfs = nullptr)
        : owner(of), database(of._file.c_str(), flags | SQLite::OPEN_NOMUTEX, kBusyTimeoutMs, vfs) {}

    SQLite::Statement& Prepare(Sql sql) {
        auto& statement = _prepared[sql.text];
        if (!statement) statement = std::make_unique<SQLite::Statement>(database, sql.text);
        return *statement;
    }

    const Database& owner;
    SQLite::Database database;

private:
    std::map<const char*, std::unique_ptr<SQLite::Statement>> _prepared;
};

thread_local Database::Connection* Database::_current = nullptr;

/// Makes `connection` the one that this thread's calls go to, for as long as this lives.
class Database::Using {
public:
    explicit Using(Connection& connection) : _outer(std::exchange(_current, &connection)) {}
    ~Using() { _current = _outer; }
    Using(const Using&) = delete;
    Using& operator=(const Using&) = delete;

private:
    Connection* _outer;
};

Rows::~Rows() { _statement.tryReset(); }

bool Rows::Next() { return _statement.executeStep(); }

std::int64_t Rows::Number(int column) const { return _statement.getColumn(column).getInt64(); }

std::string Rows::Text(int column) const { return _statement.getColumn(column).getString(); }

Database::Database(const std::filesystem::path& file) : _file(file), _watch(file.string()) {
    std::filesystem::create_directories(file.parent_path());
    // SQLite would make it readable by all. Its side files take the mode of this one.
    (void)Descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    _map = std::make_unique<SharedMap>(file);

    _writer = std::make_unique<Connection>(*this, SQLite::OPEN_READWRITE, store_files::Writing());
    _writer->database.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536");
    _writer->database.exec(fmt::format("PRAGMA journal_size_limit = {}", kLogBytesKept));
    sqlite3_wal_hook(_writer->database.getHandle(), NoteLogPages, &_logPages);
    _copier = std::make_unique<Connection>(*this, SQLite::OPEN_READWRITE);
    _copier->database.exec("PRAGMA synchronous = FULL");
    _sweeper = std::jthread([this](const std::stop_token& stop) { CloseIdleReaders(stop); });
    _copying = std::jthread([this](const std::stop_token& stop) { CopyLog(stop); });
}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    _watch.RefuseWriteIfDamaged();
    ++_queuing;
    std::unique_lock turn(_turn);
    --_queuing;
    const Using writer(*_writer);

    const std::shared_future<void> committed = _batch.committed;
    std::exception_ptr failure;
    try {
        if (++_batch.size == 1) Run("BEGIN IMMEDIATE");
        failure = Attempt(work);
        if (_queuing == 0 || _batch.size == kMaxBatch) {
            Run("COMMIT");
            std::exchange(_batch, {}).outcome.set_value();
            // Beside the check, emptying the log would keep the writes waiting as long as the busy timeout.
            if (_logPages >= kLogPages && !_watch.UnderWay()) {
                EmptyLog();
            } else if (_logPages >= kLogPagesToCopy) {
                AskToCopyLog();
            }
        }
    } catch (...) {
        _writer->database.tryExec("ROLLBACK");
        std::exchange(_batch, {}).outcome.set_exception(std::current_exception());
    }
    turn.unlock();

    try {
        committed.get();
        if (failure) std::rethrow_exception(failure);
    } catch (const SQLite::Exception& error) {
        // A write that ran into damage before the check beside the work found it is refused as those after it are.
        if (!_watch.Watching() || !IsDamage(error)) throw;
        _watch.Found(error.what());
        throw StoreDamaged(error.what());
    }
}

std::exception_ptr Database::Attempt(const std::function<void()>& work) {
    std::exception_ptr failure;
    Run("SAVEPOINT attempt");
    try {
        work();
    } catch (...) {
        // Some faults, a full disk among them, make SQLite undo the whole batch.
        if (sqlite3_get_autocommit(_writer->database.getHandle()) != 0) throw;
        failure = std::current_exception();
        Run("ROLLBACK TO attempt");
    }
    Run("RELEASE attempt");
    return failure;
}

void Database::Read(const std::function<void()>& work) {
    std::unique_ptr<Connection> reader = TakeReader();
    try {
        const Using onReader(*reader);
        // One snapshot for all the statements of the work.
        Run("BEGIN");
        work();
        Run("COMMIT");
    } catch (...) {
        reader->database.tryExec("ROLLBACK");
        ReturnReader(std::move(reader));
        throw;
    }
    ReturnReader(std::move(reader));
}

std::unique_ptr<Database::Connection> Database::TakeReader() {
    // A read may wait for the disk, so there are more readers than processors; but not one for every connection.
    static const std::size_t kMaxReaders = std::max<std::size_t>(kMinReaders, 4 * std::thread::hardware_concurrency());

    std::unique_lock lock(_readersMutex);
    _readerReturned.wait(lock, [this] { return !_idleReaders.empty() || _readers < kMaxReaders; });
    if (!_idleReaders.empty()) {
        std::unique_ptr<Connection> reader = std::move(_idleReaders.back().connection);
        _idleReaders.pop_back();
        return reader;
    }
    ++_readers;
    lock.unlock();

    try {
        const SharedMap::Opening opening(*_map);
        auto reader = std::make_unique<Connection>(*this, SQLite::OPEN_READONLY, store_files::Reading());
        reader->database.exec(kReaderSettings.text);
        return reader;
    } catch (...) {
        lock.lock();
        --_readers;
        _readerReturned.notify_one();
        throw;
    }
}

void Database::ReturnReader(std::unique_ptr<Connection> reader) {
    const std::scoped_lock lock(_readersMutex);
    _idleReaders.push_back({std::move(reader), Clock::now()});
    _readerReturned.notify_one();
}

std::size_t Database::Readers() {
    const std::scoped_lock lock(_readersMutex);
    return _readers;
}

std::optional<std::string> Database::FindDamage() {
    Rows check = Query("PRAGMA quick_check(1)");
    if (check.Next() && check.Text(0) != "ok") return check.Text(0);
    return std::nullopt;
}

void Database::CheckBeside(std::string remedy) {
    _watch.Start(
        [this](const std::stop_token& stop) -> std::optional<std::string> {
            try {
                const SharedMap::Opening opening(*_map);
                Connection checker(*this, SQLite::OPEN_READONLY, store_files::Reading());
                checker.database.exec(kReaderSettings.text);
                const std::stop_callback interrupt(stop,
                                                   [&checker] { sqlite3_interrupt(checker.database.getHandle()); });
                const Using onChecker(checker);
                Run("BEGIN");
                std::optional<std::string> damage = FindDamage();
                Run("COMMIT");
                return damage;
            } catch (const SQLite::Exception& failure) {
                if (IsDamage(failure)) return failure.what();
                throw;
            }
        },
        std::move(remedy));
}

void Database::EmptyLog() {
    // Waits, as long as the busy timeout, for the reads that began before the log was copied. Reads that begin
    // meanwhile read the file alone, and so they keep nobody waiting. When it times out, or the copier is at work, the
    // next commit tries again: the log's length is noted at each commit.
    sqlite3_wal_checkpoint_v2(_writer->database.getHandle(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
}

void Database::AskToCopyLog() {
    const std::scoped_lock lock(_copyMutex);
    _copyWanted = true;
    _copyAsked.notify_one();
}

void Database::CopyLog(const std::stop_token& stop) {
    std::unique_lock lock(_copyMutex);
    while (_copyAsked.wait(lock, stop, [this] { return _copyWanted; })) {
        _copyWanted = false;
        lock.unlock();
        // Neither waits for the writer nor keeps it waiting. Copies what the reads that are under way let it.
        sqlite3_wal_checkpoint_v2(_copier->database.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

void Database::CloseIdleReaders(const std::stop_token& stop) {
    std::condition_variable_any never;
    std::unique_lock lock(_readersMutex);
    while (!never.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) {
        // The readers are taken from the back, so the front has waited longest.
        const auto stale = Clock::now() - kReaderIdleTime;
        const auto fresh =
            std::ranges::find_if(_idleReaders, [&](const IdleReader& reader) { return reader.since > stale; });
        std::vector<IdleReader> closing(std::make_move_iterator(_idleReaders.begin()), std::make_move_iterator(fresh));
        _idleReaders.erase(_idleReaders.begin(), fresh);
        _readers -= closing.size();
        lock.unlock();
        closing.clear();
        _readerReturned.notify_all();
        lock.lock();
    }
}

Database::Connection& Database::Current() const {
    if (!_current || &_current->owner != this) throw std::logic_error("The store is used outside a transaction.");
    return *_current;
}

void Database::RunScript(Sql statements) { Current().database.exec(statements.text); }

SQLite::Statement& Database::Prepare(Sql sql) { return Current().Prepare(sql); }

void Database::Bind(SQLite::Statement& statement, int index, std::int64_t number) { statement.bind(index, number); }

void Database::Bind(SQLite::Statement& statement, int index, const std::string& text) { statement.bind(index, text); }

}  // namespace plinth::online
