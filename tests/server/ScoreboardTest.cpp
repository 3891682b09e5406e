// Scoreboards read along an index, and neither wait for nor hold up the game's calls.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "server/ApiServer.h"
#include "server/Player.h"
#include "server/RandomDealer.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 200'000;

/// A data folder whose database was made before boards had an index, holding one board of `kEntries` players:
/// "player1" has the most coins, and each next one 1 coin fewer.
class ScoreboardTest : public testing::Test {
 protected:
  ScoreboardTest() {
    config.keepDataIn(root);
    SQLite::Database sql(config.databaseFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    sql.exec(R"(CREATE TABLE scores (
      id INTEGER PRIMARY KEY, board TEXT NOT NULL, username TEXT NOT NULL COLLATE NOCASE,
      value INTEGER NOT NULL, created INTEGER NOT NULL, UNIQUE (board, username)))");
    SQLite::Transaction transaction(sql);
    SQLite::Statement insert(
        sql, "INSERT INTO scores (board, username, value, created) VALUES ('alltime0', ?, ?, 0)");
    for (int rank = 1; rank <= kEntries; ++rank) {
      insert.bind(1, "player" + std::to_string(rank));
      insert.bind(2, kEntries - rank + 1);
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  }
  ~ScoreboardTest() override { fs::remove_all(root); }

  /// The reply of a scoreboard service, and how long it took.
  std::pair<Json, Clock::duration> ask(const std::string& path, const Json& body) {
    const auto start = Clock::now();
    const server::ApiResponse response =
        api->handle(TestServer::signedRequest(path, Json::object({{"body", body}}).dump()));
    return {Json::parse(response.body).value_or(Json()), Clock::now() - start};
  }
  std::pair<Json, Clock::duration> rankOf(const std::string& name) {
    return ask("/scoreboard/ranking", Json::object({{"board", "alltime0"}, {"userName", name}}));
  }

  fs::path root = fs::temp_directory_path() / ("purrvana-" + server::secrets::randomToken(8));
  server::ServerConfig config = TestServer::config();
  server::RandomDealer dealer{1};
  std::optional<server::ApiServer> api;
};

TEST_F(ScoreboardTest, AnOlderDatabaseGetsTheIndexAndARankAndAPageAtTheEndAreQuick) {
  api.emplace(config, dealer);
  const auto [rank, rankTime] = rankOf("player199990");
  EXPECT_EQ(rank["scores"].at(0)["rank"].number(), 199'990);
  const auto [page, pageTime] = ask(
      "/scoreboard/top", Json::object({{"board", "alltime0"}, {"offset", kEntries - 1'000}, {"max", 50}}));
  EXPECT_EQ(page["scores"].at(0)["userName"].text(), "player199001");
  EXPECT_EQ(page["scores"].at(0)["rank"].number(), 199'001);
  // Sorting the whole board takes ten times as long.
  EXPECT_LT(rankTime, 100ms);
  EXPECT_LT(pageTime, 100ms);
}

TEST_F(ScoreboardTest, ReadsWaitForNoWriterAndRankersHoldUpNoGameCall) {
  api.emplace(config, dealer);
  {
    // Another server on the same folder, in the middle of a long transaction.
    SQLite::Database other(config.databaseFile.string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction writing(other, SQLite::TransactionBehavior::IMMEDIATE);
    const auto [rank, time] = rankOf("player5");
    EXPECT_EQ(rank["scores"].at(0)["rank"].number(), 5);
    EXPECT_LT(time, 1s);
  }

  Player player([this](const Json& body) {
    return Json::parse(api->handle(TestServer::gameRequest(body)).body).value_or(Json());
  });
  std::atomic<bool> stop = false;
  std::vector<std::jthread> rankers;
  for (int ranker = 0; ranker < 16; ++ranker) {
    rankers.emplace_back([this, &stop, ranker] {
      for (int round = 0; !stop; ++round) (void)rankOf("player" + std::to_string(kEntries - ranker - round));
    });
  }
  std::vector<Clock::duration> times;
  for (int call = 0; call < 21; ++call) {
    const auto start = Clock::now();
    EXPECT_TRUE(player.send(Message::GameInfo, {{"card", 0}}).has("cats"));
    times.push_back(Clock::now() - start);
    std::this_thread::sleep_for(20ms);
  }
  stop = true;
  // The median, as other programs on a busy machine delay a call or two whatever the server does.
  std::ranges::nth_element(times, times.begin() + 10);
  EXPECT_LT(times[10], 50ms);
}

}  // namespace
}  // namespace purr::test
