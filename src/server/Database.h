#pragma once

#include <filesystem>
#include <functional>
#include <memory>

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

  /// Runs `work` as one transaction: if it throws or the process dies, none of it has happened.
  void transact(const std::function<void()>& work);

  [[nodiscard]] SQLite::Database& sql() { return *_sql; }

 private:
  std::unique_ptr<SQLite::Database> _sql;
};

}  // namespace purr::server
