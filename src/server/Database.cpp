#include "server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "server/PrivateFile.h"

namespace purr::server {
namespace {

constexpr std::chrono::milliseconds kBusyTimeout{5'000};
constexpr std::chrono::milliseconds kRetryPause{5};
/// Readers kept open for the next reads; more may be open while many read at once.
constexpr std::size_t kIdleReaders = 32;

/// The database whose transaction this thread is inside, if any.
thread_local const Database* tWriting = nullptr;

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, username TEXT UNIQUE COLLATE NOCASE, document TEXT);
  CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, account INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS purchases (token TEXT PRIMARY KEY, account INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY, board TEXT NOT NULL, username TEXT NOT NULL COLLATE NOCASE,
    value INTEGER NOT NULL, created INTEGER NOT NULL, UNIQUE (board, username));
  -- Ranks and pages walk the board in this order, so neither sorts it, and a page reads nothing else; an older
  -- file gets it when opened.
  CREATE INDEX IF NOT EXISTS scores_by_value ON scores (board, value DESC, id, username, created);
)";

// Two games that start together both try this switch, and SQLite fails the loser without waiting.
void useWriteAheadLog(SQLite::Database& sql) {
  for (auto left = kBusyTimeout; left > kRetryPause; left -= kRetryPause) {
    if (sql.tryExec("PRAGMA journal_mode = WAL") != SQLITE_BUSY) break;
    std::this_thread::sleep_for(kRetryPause);
  }
  sql.exec("PRAGMA synchronous = NORMAL");
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _file(file) {
  try {
    if (!file.empty() && !std::filesystem::exists(file)) appendToPrivateFile(file, "");
    _sql = std::make_unique<SQLite::Database>(file.empty() ? std::string(":memory:") : file.string(),
                                              SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                              static_cast<int>(kBusyTimeout.count()));
    // SQLite falls back on reading alone, and every call would fail later.
    if (sqlite3_db_readonly(_sql->getHandle(), "main") == 1) throw std::runtime_error("it cannot be written");
    useWriteAheadLog(*_sql);
    transact([this] { _sql->exec(kSchema); });
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format(
        "Cannot open the database {}: {}. It is left as it was. Free some space if the disk is full, and "
        "make sure that you may write to it; if it is damaged, put back a copy of it, or move it away to "
        "start anew",
        file.string(), error.what()));
  }
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work) {
  const std::scoped_lock lock(_writing);
  // Taking the write lock first keeps another process from spending the same coins meanwhile.
  SQLite::Transaction transaction(*_sql, SQLite::TransactionBehavior::IMMEDIATE);
  tWriting = this;
  try {
    work();
  } catch (...) {
    tWriting = nullptr;
    throw;
  }
  tWriting = nullptr;
  transaction.commit();
}

SQLite::Database& Database::sql() {
#ifndef NDEBUG
  if (tWriting != this) throw std::logic_error("The database was used outside its transaction");
#endif
  return *_sql;
}

void Database::read(const std::function<void(SQLite::Database&)>& work) {
  if (tWriting == this) {
    work(*_sql);
    return;
  }
  if (_file.empty()) {
    const std::scoped_lock lock(_writing);
    work(*_sql);
    return;
  }
  std::unique_ptr<SQLite::Database> reader = borrowReader();
  {
    // In write-ahead mode a reader sees the last commit before it began, and no writer waits for it.
    SQLite::Transaction snapshot(*reader, SQLite::TransactionBehavior::DEFERRED);
    work(*reader);
    snapshot.commit();
  }
  giveBack(std::move(reader));
}

std::unique_ptr<SQLite::Database> Database::borrowReader() {
  {
    const std::scoped_lock lock(_readersGuard);
    if (!_idleReaders.empty()) {
      auto reader = std::move(_idleReaders.back());
      _idleReaders.pop_back();
      return reader;
    }
  }
  return std::make_unique<SQLite::Database>(_file.string(), SQLite::OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                                            static_cast<int>(kBusyTimeout.count()));
}

void Database::giveBack(std::unique_ptr<SQLite::Database> reader) {
  const std::scoped_lock lock(_readersGuard);
  if (_idleReaders.size() < kIdleReaders) _idleReaders.push_back(std::move(reader));
}

}  // namespace purr::server
