#include "online/service/database.h"

#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>

#include "online/descriptor.h"

namespace plinth::online {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxBatch = 64;

}  // namespace

Rows::~Rows() { _statement.tryReset(); }

bool Rows::Next() { return _statement.executeStep(); }

std::int64_t Rows::Number(int column) const { return _statement.getColumn(column).getInt64(); }

std::string Rows::Text(int column) const { return _statement.getColumn(column).getString(); }

Database::Database(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // SQLite would make it readable by all. Its side files take the mode of this one.
    (void)Descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));

    _connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
    RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536");
}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    ++_queuing;
    std::unique_lock turn(_turn);
    --_queuing;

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
        _connection->tryExec("ROLLBACK");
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
        if (sqlite3_get_autocommit(_connection->getHandle()) != 0) throw;
        failure = std::current_exception();
        Run("ROLLBACK TO attempt");
    }
    Run("RELEASE attempt");
    return failure;
}

void Database::RunScript(Sql statements) { _connection->exec(statements.text); }

SQLite::Statement& Database::Prepare(Sql sql) {
    auto& statement = _prepared[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*_connection, sql.text);
    return *statement;
}

void Database::Bind(SQLite::Statement& statement, int index, std::int64_t number) { statement.bind(index, number); }

void Database::Bind(SQLite::Statement& statement, int index, const std::string& text) { statement.bind(index, text); }

}  // namespace plinth::online
