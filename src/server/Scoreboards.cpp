/*
 * Stores scores in one SQLite table, with a row for each pair of board and username. Ranks are not
 * stored but worked out on reading, by value from high to low and then by id. `top` and `find`
 * express that order separately, so a change to one must be made in the other.
 */
#include "server/Scoreboards.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>

namespace purr::server {
namespace {

// Needs a statement that stands on a row and selects these columns by name. The rank comes from
// the caller.
Score readScore(SQLite::Statement& row, std::int64_t rank) {
  return {.id = row.getColumn("id").getInt64(),
          .username = row.getColumn("username").getString(),
          .value = row.getColumn("value").getInt64(),
          .created = Time(row.getColumn("created").getInt64()),
          .rank = rank};
}

}  // namespace

std::string Scoreboards::allTimeBoard() {
  return fmt::format("alltime{}", rules::kCardKind);
}

std::string Scoreboards::tournamentBoard() {
  // Gives "tourney-0-3000" with the present rules. The name is the key of stored rows, so another
  // price starts an empty board.
  return fmt::format("tourney-{}-{}", rules::kCardKind, rules::kTournamentPrice);
}

void Scoreboards::submit(const std::string& board, const std::string& username, Coins value, Time now) {
  // ON CONFLICT relies on a unique constraint over board and username. An equal or lower value
  // changes nothing, not even `created`. A better one updates the row in place and keeps its id,
  // and so its place in ties.
  SQLite::Statement upsert(_database.sql(), R"(
    INSERT INTO scores (board, username, value, created) VALUES (?, ?, ?, ?)
    ON CONFLICT (board, username) DO UPDATE SET value = excluded.value, created = excluded.created
    WHERE excluded.value > value)");
  SQLite::bind(upsert, board, username, value, static_cast<std::int64_t>(now.count()));
  upsert.exec();
}

void Scoreboards::rename(const std::string& from, const std::string& to) {
  // Covers all boards at once. If `to` already has a row on one of the same boards, the unique
  // constraint makes `exec` throw.
  SQLite::Statement update(_database.sql(), "UPDATE scores SET username = ? WHERE username = ?");
  SQLite::bind(update, to, from);
  update.exec();
}

std::vector<Score> Scoreboards::top(const std::string& board, std::int64_t offset, std::int64_t max) {
  std::vector<Score> scores;
  _database.read([&](SQLite::Database& sql) {
    SQLite::Statement query(sql,
                            "SELECT * FROM scores WHERE board = ? ORDER BY value DESC, id LIMIT ? OFFSET ?");
    SQLite::bind(query, board, max, offset);
    // Ranks continue from the page's start: offset 20 begins at rank 21.
    for (std::int64_t rank = offset + 1; query.executeStep(); ++rank)
      scores.push_back(readScore(query, rank));
  });
  return scores;
}

std::optional<Score> Scoreboards::find(const std::string& board, const std::string& username) {
  // The sentinel needs no row: its rank is the number of players, or 0 on an empty board.
  if (username == kSentinel) return Score{.username = username, .rank = size(board)};

  std::optional<Score> found;
  _database.read([&](SQLite::Database& sql) {
    SQLite::Statement query(sql, "SELECT * FROM scores WHERE board = ? AND username = ?");
    SQLite::bind(query, board, username);
    if (!query.executeStep()) return;
    // The rank of 0 is a placeholder until the rows ahead are counted.
    found = readScore(query, 0);
    // Counted in two ranges of the board's index, each read in order: an "or" would read the whole board.
    SQLite::Statement ahead(sql, R"(
      SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND value > ?2) +
             (SELECT count(*) FROM scores WHERE board = ?1 AND value = ?2 AND id < ?3))");
    // The numbered parameters let three values fill five places. With 900 (id 7), 500 (id 3) and
    // 500 (id 5), id 5 has one higher and one older equal score ahead, so its rank is 3.
    SQLite::bind(ahead, board, found->value, found->id);
    ahead.executeStep();
    found->rank = ahead.getColumn(0).getInt64() + 1;
  });
  return found;
}

std::int64_t Scoreboards::size(const std::string& board) {
  std::int64_t count = 0;
  _database.read([&](SQLite::Database& sql) {
    SQLite::Statement query(sql, "SELECT count(*) FROM scores WHERE board = ?");
    SQLite::bind(query, board);
    // A count always yields one row, 0 for an unknown board, so the step's result needs no check.
    query.executeStep();
    count = query.getColumn(0).getInt64();
  });
  return count;
}

}  // namespace purr::server
