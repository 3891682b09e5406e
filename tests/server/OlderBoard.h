#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string>

namespace purr::test {

/// A database made before boards had an index, holding one board, "alltime0", of `entries` players:
/// "player1" has the most coins, and each next one 1 coin fewer.
inline void makeOlderBoard(const std::filesystem::path& databaseFile, int entries) {
  SQLite::Database sql(databaseFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  sql.exec(R"(CREATE TABLE scores (
    id INTEGER PRIMARY KEY, board TEXT NOT NULL, username TEXT NOT NULL COLLATE NOCASE,
    value INTEGER NOT NULL, created INTEGER NOT NULL, UNIQUE (board, username)))");
  SQLite::Transaction transaction(sql);
  SQLite::Statement insert(
      sql, "INSERT INTO scores (board, username, value, created) VALUES ('alltime0', ?, ?, 0)");
  for (int rank = 1; rank <= entries; ++rank) {
    insert.bind(1, "player" + std::to_string(rank));
    insert.bind(2, entries - rank + 1);
    insert.exec();
    insert.reset();
  }
  transaction.commit();
}

}  // namespace purr::test
