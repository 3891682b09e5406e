#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace SQLite {
class Database;
}

namespace purr::server {

/// The server's SQLite file, which several processes may share.
class Database {
 public:
  /// Opens or creates `file`; an empty path keeps the data in memory. Throws one clear line on failure.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  /// Runs `work` as one transaction: if it throws or the process dies, none of it has happened. One thread
  /// at a time of this process, and of every process that shares the file, is inside one.
  void transact(const std::function<void()>& work);

  /// Runs `work` on a consistent view of the data, without waiting for a transaction of another thread or
  /// process: it reads the file through a connection of its own. Inside `transact` it reads what that
  /// transaction has written so far; in memory it waits for the transaction, as there is only one connection.
  void read(const std::function<void(SQLite::Database&)>& work);

  /// The connection that `transact` writes through, for the work of a transaction on this thread. Anything
  /// else reads through `read`: outside a transaction the dev build refuses the connection with a
  /// `std::logic_error`, as another thread may be writing through it.
  [[nodiscard]] SQLite::Database& sql();

 private:
  [[nodiscard]] std::unique_ptr<SQLite::Database> borrowReader();
  void giveBack(std::unique_ptr<SQLite::Database> reader);

  std::filesystem::path _file;
  std::unique_ptr<SQLite::Database> _sql;
  std::mutex _writing;
  std::mutex _readersGuard;
  std::vector<std::unique_ptr<SQLite::Database>> _idleReaders;
};

}  // namespace purr::server
