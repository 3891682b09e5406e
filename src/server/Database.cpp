#include "server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "server/PrivateFile.h"

namespace purr::server {
namespace {

constexpr std::chrono::milliseconds kBusyTimeout{5'000};
constexpr std::chrono::milliseconds kRetryPause{5};

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, username TEXT UNIQUE COLLATE NOCASE, document TEXT);
  CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, account INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS purchases (token TEXT PRIMARY KEY, account INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY, board TEXT NOT NULL, username TEXT NOT NULL COLLATE NOCASE,
    value INTEGER NOT NULL, created INTEGER NOT NULL, UNIQUE (board, username));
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

Database::Database(const std::filesystem::path& file) {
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
  // Taking the write lock first keeps another process from spending the same coins meanwhile.
  SQLite::Transaction transaction(*_sql, SQLite::TransactionBehavior::IMMEDIATE);
  work();
  transaction.commit();
}

}  // namespace purr::server
