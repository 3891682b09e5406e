// Scoreboards read along an index, and neither wait for nor hold up the game's calls.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "server/ApiServer.h"
#include "server/CallTimes.h"
#include "server/OlderBoard.h"
#include "server/Player.h"
#include "server/RandomDealer.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Enough that sorting the board shows; PURRVANA_BOARD_ENTRIES measures a larger one.
const int kEntries = [] {
  const char* entries = std::getenv("PURRVANA_BOARD_ENTRIES");
  return entries != nullptr ? std::stoi(entries) : 200'000;
}();

/// A data folder whose database was made before boards had an index, holding one board of `kEntries` players.
class ScoreboardTest : public testing::Test {
 protected:
  ScoreboardTest() {
    config.keepDataIn(root);
    makeOlderBoard(config.databaseFile, kEntries);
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
  // The quickest of a few, as another program may stall any one of them.
  auto [rank, rankTime] = rankOf("player" + std::to_string(kEntries - 10));
  auto [page, pageTime] = ask(
      "/scoreboard/top", Json::object({{"board", "alltime0"}, {"offset", kEntries - 1'000}, {"max", 50}}));
  for (int again = 0; again < 2; ++again) {
    rankTime = std::min(rankTime, rankOf("player" + std::to_string(kEntries - 10)).second);
    pageTime = std::min(pageTime,
                        ask("/scoreboard/top",
                            Json::object({{"board", "alltime0"}, {"offset", kEntries - 1'000}, {"max", 50}}))
                            .second);
  }
  RecordProperty("rankMs",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(rankTime).count()));
  RecordProperty("pageMs",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(pageTime).count()));
  EXPECT_EQ(rank["scores"].at(0)["rank"].number(), kEntries - 10);
  EXPECT_EQ(page["scores"].at(0)["userName"].text(), "player" + std::to_string(kEntries - 999));
  EXPECT_EQ(page["scores"].at(0)["rank"].number(), kEntries - 999);

  // Against the same page read by sorting the board, on the same machine at the same time: an absolute limit
  // would measure the machine's load as much as the server.
  SQLite::Database sql(config.databaseFile.string(), SQLite::OPEN_READONLY);
  const auto sortStart = Clock::now();
  SQLite::Statement sorted(
      sql,
      "SELECT * FROM scores NOT INDEXED WHERE board = 'alltime0' ORDER BY value DESC, id "
      "LIMIT 50 OFFSET ?");
  sorted.bind(1, kEntries - 1'000);
  while (sorted.executeStep()) {
  }
  const auto sortTime = Clock::now() - sortStart;
  RecordProperty("sortMs",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sortTime).count()));
  EXPECT_LT(rankTime * 3, sortTime);
  EXPECT_LT(pageTime * 3, sortTime);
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
  constexpr int kRankers = 16;
  std::vector<std::jthread> rankers;
  rankers.reserve(kRankers);
  for (int ranker = 0; ranker < kRankers; ++ranker) {
    rankers.emplace_back([this, &stop, ranker] {
      for (int round = 0; !stop; ++round) (void)rankOf("player" + std::to_string(kEntries - ranker - round));
    });
  }
  const auto median = medianTimeOf("gameInfo", [&] {
    EXPECT_TRUE(player.send(Message::GameInfo, {{"card", 0}}).has("cats"));
  });
  stop = true;
  EXPECT_LT(median, 50ms);
}

TEST(ScoreboardRankTest, EqualValuesRankByTheFirstEntryAndTheCountStandsAtTheLastRank) {
  TestServer server;
  const auto ask = [&server](const std::string& path, const Json& body) {
    const auto response =
        server.handle(TestServer::signedRequest(path, Json::object({{"body", body}}).dump()));
    return Json::parse(response.body).value_or(Json())["scores"];
  };
  const auto rankOf = [&](const std::string& name) {
    return ask("/scoreboard/ranking", Json::object({{"board", "alltime0"}, {"userName", name}}))
        .at(0)["rank"]
        .number();
  };
  EXPECT_EQ(rankOf(server::Scoreboards::kSentinel), 0);
  // Entered in this order; ann's rise keeps the number of her first entry, which is lower than bob's.
  for (const auto& [name, value] : {std::pair{"ann", 500}, {"bob", 700}, {"cat", 500}, {"dan", 500}})
    server.setScore(name, value);
  server.setScore("ann", 700);

  const std::vector<std::string> order{"ann", "bob", "cat", "dan"};
  for (std::size_t at = 0; at < order.size(); ++at) EXPECT_EQ(rankOf(order[at]), at + 1) << order[at];
  const Json page = ask("/scoreboard/top", Json::object({{"board", "alltime0"}, {"offset", 1}, {"max", 2}}));
  ASSERT_EQ(page.elements().size(), 2U);
  for (std::size_t at = 0; at < 2; ++at) {
    EXPECT_EQ(page.at(at)["userName"].text(), order.at(at + 1));
    EXPECT_EQ(page.at(at)["rank"].number(), at + 2);
  }
  EXPECT_TRUE(ask("/scoreboard/top", Json::object({{"board", "alltime0"}, {"offset", 4}, {"max", 10}}))
                  .elements()
                  .empty());
  // Never listed, and sharing the last rank, so that it counts the players.
  EXPECT_EQ(rankOf(server::Scoreboards::kSentinel), 4);
}

}  // namespace
}  // namespace purr::test
