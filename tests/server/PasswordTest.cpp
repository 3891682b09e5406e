// Wrong passwords cost whoever sends them, and hashing holds up no one else.

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <semaphore>
#include <thread>

#include "protocol/LoginKept.h"
#include "server/ApiServer.h"
#include "server/CallTimes.h"
#include "server/Player.h"
#include "server/RandomDealer.h"
#include "server/Refusal.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kWrongAgain = "Too many wrong passwords";

class PasswordTest : public ServerTest {
 protected:
  PasswordTest() { player.registerAs("tom", "whiskers"); }

  Json tryPassword(const std::string& password) { return guesser.authenticate("tom", password); }

  Player guesser{server};
};

TEST_F(PasswordTest, AfterFiveWrongOnesTheAccountWaitsLongerEachTimeAndThenTakesTheRealOne) {
  for (int wrong = 0; wrong < 5; ++wrong) EXPECT_THAT(tryPassword("nope"), IsRefused("did not match"));
  EXPECT_THAT(tryPassword("whiskers"), IsRefused("Please try again in 1 second."));
  server.advanceClock(1s);
  EXPECT_THAT(tryPassword("nope"), IsRefused("did not match"));
  // Each wrong one doubles the wait, up to a minute.
  for (const auto* wait :
       {"2 seconds", "4 seconds", "8 seconds", "16 seconds", "32 seconds", "60 seconds", "60 seconds"}) {
    EXPECT_THAT(tryPassword("nope"), IsRefused(std::string("try again in ") + wait));
    server.advanceClock(60s);
    EXPECT_THAT(tryPassword("nope"), IsRefused("did not match"));
  }
  EXPECT_THAT(tryPassword("whiskers"), IsRefused(kWrongAgain));
  server.advanceClock(60s);
  EXPECT_TRUE(tryPassword("whiskers").has("sessionID"));
  // The real one starts the count afresh.
  EXPECT_THAT(tryPassword("nope"), IsRefused("did not match"));
  EXPECT_TRUE(tryPassword("whiskers").has("sessionID"));
}

TEST_F(PasswordTest, AClockSetBackStretchesNoWaitPastTheLongest) {
  for (int wrong = 0; wrong < 8; ++wrong) tryPassword("nope");
  server.advanceClock(-1h);
  EXPECT_THAT(tryPassword("whiskers"), IsRefused("try again in 60 seconds"));
  server.advanceClock(60s);
  EXPECT_TRUE(tryPassword("whiskers").has("sessionID"));
}

TEST_F(PasswordTest, WrongOnesAreForgottenAfterAQuarterOfAnHourEvenWhenTheClockWasSetBack) {
  using server::PasswordGuard;
  // As the players are told, not as the code says.
  constexpr server::Time kQuarter = 15min;
  for (const server::Time pause : {kQuarter - 1s, kQuarter + 1s}) {
    const bool kept = pause < kQuarter;
    for (int wrong = 0; wrong < PasswordGuard::kFreeTries - 1; ++wrong) tryPassword("nope");
    server.advanceClock(pause);
    // One more wrong one: the last free one only if the earlier ones are remembered.
    EXPECT_THAT(tryPassword("nope"), IsRefused("did not match"));
    const Json reply = tryPassword("whiskers");
    EXPECT_EQ(reply.has("sessionID"), !kept) << pause.count();
    if (kept) {
      EXPECT_THAT(reply, IsRefused(kWrongAgain));
    }
    server.advanceClock(PasswordGuard::kFirstWait);
    EXPECT_TRUE(tryPassword("whiskers").has("sessionID"));
  }

  // Set back, the clock counts the quarter from the first try that sees the earlier time.
  for (int wrong = 0; wrong < PasswordGuard::kFreeTries; ++wrong) tryPassword("nope");
  server.advanceClock(-1h);
  EXPECT_THAT(tryPassword("whiskers"), IsRefused(kWrongAgain));
  server.advanceClock(kQuarter + 1s);
  EXPECT_THAT(tryPassword("nope"), IsRefused("did not match"));
  EXPECT_TRUE(tryPassword("whiskers").has("sessionID"));
}

TEST_F(PasswordTest, TheWaitKeepsThePlayerLoggedInAndSparesEveryOtherAccountAndAGuest) {
  for (int wrong = 0; wrong < 8; ++wrong) tryPassword("nope");
  // The player's session still works, and the client reads the refusal as one about the password.
  EXPECT_TRUE(player.send(Message::UserData).has("coin"));
  const std::string refusal = tryPassword("whiskers")["error"].text().value_or("");
  EXPECT_TRUE(protocol::keepsPlayerLoggedIn(refusal)) << refusal;

  server.addUser("ann", "mittens");
  EXPECT_TRUE(guesser.authenticate("ann", "mittens").has("sessionID"));
  // Guests' names are easy to guess, but their passwords are not, so guessing them costs nothing to wait for.
  Player guest(server);
  const Json name = guest.login["username"];
  for (int wrong = 0; wrong < 20; ++wrong)
    EXPECT_THAT(guesser.authenticate(name, "nope"), IsRefused("did not match"));
  EXPECT_TRUE(guest.authenticate(name, guest.login["passwordGuest"]).has("sessionID"));
}

TEST_F(PasswordTest, TriesSentTogetherGetNoMoreHashesThanTriesSentInTurn) {
  server::ServerConfig config = TestServer::config();
  config.hashCost = server::HashCost::Interactive;
  server::RandomDealer dealer(1);
  server::ApiServer api(config, dealer);
  const auto ask = [&api](const Json& body) {
    return Json::parse(api.handle(TestServer::gameRequest(body)).body).value_or(Json());
  };
  Player(ask).registerAs("tom", "whiskers");

  std::atomic<int> checked = 0;
  constexpr int kGuessers = 16;
  std::vector<std::jthread> guessers;
  guessers.reserve(kGuessers);
  for (int thread = 0; thread < kGuessers; ++thread) {
    guessers.emplace_back([&] {
      const Json reply = Player(ask).authenticate("tom", "nope");
      if (reply["error"].text().value_or("").find("did not match") != std::string::npos) ++checked;
    });
  }
  guessers.clear();
  EXPECT_LE(checked, server::PasswordGuard::kFreeTries);
}

TEST(PasswordGuardTest, ATryThatFindsTheHashTakenIsRefusedAtOnceAndTheGuardThenHashesAgain) {
  server::PasswordGuard guard;
  std::binary_semaphore started{0};
  std::binary_semaphore finish{0};
  std::jthread holder([&] {
    (void)guard.hash([&] {
      started.release();
      finish.acquire();
      return std::string("held");
    });
  });
  started.acquire();
  // Waiting here would hold the caller's worker, which a player's call may need. More of them than the free
  // tries: each that is refused must give back its place among the tries under way.
  const auto start = std::chrono::steady_clock::now();
  for (int refused = 0; refused <= server::PasswordGuard::kFreeTries; ++refused) {
    EXPECT_THAT([&] { (void)guard.check(1, server::Time(0), [] { return true; }); },
                testing::ThrowsMessage<server::Refusal>(testing::HasSubstr("too many passwords")));
  }
  EXPECT_THAT([&] { (void)guard.hash([] { return std::string(); }); },
              testing::ThrowsMessage<server::Refusal>(testing::HasSubstr("too many passwords")));
  EXPECT_LT(std::chrono::steady_clock::now() - start, server::PasswordGuard::kBusyRetry / 2);
  finish.release();
  holder.join();
  // The refused try counted neither as wrong nor as still running.
  EXPECT_TRUE(guard.check(1, server::Time(0), [] { return true; }));
}

/// Servers that hash as the real one does, on one data folder.
class HashingTest : public testing::Test {
 protected:
  HashingTest() { config.keepDataIn(root); }
  ~HashingTest() override { fs::remove_all(root); }

  static Player::Ask askOf(server::ApiServer& api) {
    return [&api](const Json& body) {
      return Json::parse(api.handle(TestServer::gameRequest(body)).body).value_or(Json());
    };
  }

  /// Wrong passwords for a new account of each guesser, sent to `api` until `stop`.
  std::vector<std::jthread> guess(server::ApiServer& api, int guessers, std::atomic<bool>& stop) {
    std::vector<std::jthread> threads;
    threads.reserve(guessers);
    for (int guesser = 0; guesser < guessers; ++guesser) {
      const std::string name = "cat" + std::to_string(guesser);
      Player(askOf(api)).registerAs(name);
      threads.emplace_back([&api, &stop, name] {
        Player player(askOf(api));
        // A script's pace over the loopback; in a tighter loop the guessers only measure this machine's
        // cores.
        for (int round = 0; !stop; ++round) {
          player.authenticate(name, "wrong" + std::to_string(round));
          std::this_thread::sleep_for(5ms);
        }
      });
    }
    return threads;
  }

  fs::path root = fs::temp_directory_path() / ("purrvana-" + server::secrets::randomToken(8));
  server::ServerConfig config = [] {
    server::ServerConfig interactive = TestServer::config();
    interactive.hashCost = server::HashCost::Interactive;
    return interactive;
  }();
  server::RandomDealer dealer{1};
};

TEST_F(HashingTest, APasswordResetWhileItIsBeingCheckedOpensNoSession) {
  // The reset's server hashes quickly, so that it commits while the other still checks the old password.
  server::ServerConfig quick = config;
  quick.hashCost = server::HashCost::Minimal;
  server::ApiServer checking(config, dealer);
  server::ApiServer resetting(quick, dealer);
  for (int round = 0; round < 3; ++round) {
    const std::string name = "tom" + std::to_string(round);
    Player(askOf(checking)).registerAs(name, "whiskers");
    std::future<Json> login = std::async(
        std::launch::async, [&] { return Player(askOf(checking)).authenticate(name, "whiskers"); });
    std::this_thread::sleep_for(20ms);
    const auto reset = resetting.handle(TestServer::signedRequest(
        "/user/reset-password", Json::object({{"body", Json::object({{"userName", name}})}}).dump()));
    EXPECT_EQ(reset.status, 200) << reset.body;
    // Had it opened one, that session would outlive the reset that was meant to end them all.
    EXPECT_THAT(login.get(), IsRefused("did not match")) << "round " << round;
  }
}

TEST_F(HashingTest, GuessersHoldUpNoGameCallOnTheirServerNorOnAnotherOnTheSameFolder) {
  server::ApiServer guessed(config, dealer);
  server::ApiServer other(config, dealer);
  Player player(askOf(guessed));
  std::atomic<bool> stop = false;
  std::vector<std::jthread> guessers = guess(guessed, 16, stop);

  const auto median =
      medianTimeOf("userData", [&] { EXPECT_TRUE(player.send(Message::UserData).has("coin")); });
  for (int guest = 0; guest < 6; ++guest) {
    EXPECT_TRUE(Player(askOf(other)).login.has("sessionID")) << "guest " << guest << " on the other server";
  }
  stop = true;
  EXPECT_LT(median, 50ms);
}

}  // namespace
}  // namespace purr::test
