#include "online/service/database.h"

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>

#include "online/descriptor.h"

namespace plinth::online {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxBatch = 64;
constexpr std::size_t kMinReaders = 4;

/// Readers map the file rather than each keeping a cache of their own.
constexpr Sql kReaderSettings = "PRAGMA mmap_size = 4294967296; PRAGMA cache_size = -8192; PRAGMA temp_store = MEMORY";

}  // namespace

/// An open connection, with the statements that have been prepared on it.
class Database::Connection {
public:
    /// A connection serves one thread at a time, so SQLite need not lock it for every call.
    Connection(const Database& of, int flags)
        : owner(of), database(of._file.string(), flags | SQLite::OPEN_NOMUTEX, kBusyTimeoutMs) {}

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

Database::Database(const std::filesystem::path& file) : _file(file) {
    std::filesystem::create_directories(file.parent_path());
    // SQLite would make it readable by all. Its side files take the mode of this one.
    (void)Descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));

    _writer = std::make_unique<Connection>(*this, SQLite::OPEN_READWRITE);
    _writer->database.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536");
}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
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
        }
    } catch (...) {
        _writer->database.tryExec("ROLLBACK");
        std::exchange(_batch, {}).outcome.set_exception(std::current_exception());
    }
    turn.unlock();

    committed.get();
    if (failure) std::rethrow_exception(failure);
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
        std::unique_ptr<Connection> reader = std::move(_idleReaders.back());
        _idleReaders.pop_back();
        return reader;
    }
    ++_readers;
    lock.unlock();

    try {
        auto reader = std::make_unique<Connection>(*this, SQLite::OPEN_READONLY);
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
    _idleReaders.push_back(std::move(reader));
    _readerReturned.notify_one();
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
