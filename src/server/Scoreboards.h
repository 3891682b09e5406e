#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Account.h"
#include "server/Database.h"

namespace purr::server {

struct Score {
  std::int64_t id = 0;
  std::string username;
  Coins value = 0;
  Time created{0};
  std::int64_t rank = 0;
};

/// Named boards that hold each player's best score. Of two equal scores the older entry ranks first.
class Scoreboards {
 public:
  /// Clients count a board's players by asking for this user, who always shares the last rank.
  static constexpr const char* kSentinel = "Loser";

  [[nodiscard]] static std::string allTimeBoard();
  [[nodiscard]] static std::string tournamentBoard();

  explicit Scoreboards(Database& database) : _database(database) {}

  /// Records `value` unless the player already has a better one.
  void submit(const std::string& board, const std::string& username, Coins value, Time now);
  void rename(const std::string& from, const std::string& to);

  /// Up to `max` scores, best first, after the first `offset`. The sentinel is not among them.
  [[nodiscard]] std::vector<Score> top(const std::string& board, std::int64_t offset, std::int64_t max);
  [[nodiscard]] std::optional<Score> find(const std::string& board, const std::string& username);
  [[nodiscard]] std::int64_t size(const std::string& board);

 private:
  Database& _database;
};

}  // namespace purr::server
