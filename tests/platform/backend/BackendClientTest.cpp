/*
 * Drives the BackendClient against an in-memory backend and checks replies, faults, logging,
 * scoreboards and the backend's own scripting rules. run() sends a game message, and its outcome
 * lands in either `replies` or `faults` while wait() steps the context. Rules given by next()
 * apply to the coming calls of that message in the order they were added. The backend outlives the
 * context, so restart() can stand for a new launch of the app against the same server.
 */
#include <gmock/gmock.h>

#include "platform/backend/BackendClient.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "server/GameCode.h"
#include "support/backend/LocalBackend.h"

namespace purr::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class BackendClientTest : public testing::Test {
 protected:
  BackendClientTest() { restart(); }
  ~BackendClientTest() override { setLogSink({}); }

  // Replaces the context, which ends the old one with its owners, and gives the new one the same
  // backend.
  void restart() { context.emplace().provide<Transport>(backend); }

  // Steps frames for the given time as the game counts it, without sleeping.
  void wait(Seconds time = 0.1s) {
    for (Seconds passed{0}; passed < time; passed += kFrameTime) context->step();
  }

  BackendService::OnFault noteFault() {
    return [this](const BackendFault& fault) { faults.push_back(fault); };
  }

  void run(Message msg, Json body = {}, Lifetime owner = appOwner()) {
    // The number of the message travels inside the body as "msg". The body is taken by value, so
    // the caller's stays as it was.
    client.buildCustomCodeService().run(
        std::string(server::kGameCodeName), body.set("msg", static_cast<int>(msg)), std::move(owner),
        [this](const Json& reply) { replies.push_back(reply); }, noteFault());
  }

  LocalBackend backend;
  std::optional<Context> context;
  BackendClient client{LocalBackend::clientConfig()};
  std::vector<Json> replies;
  std::vector<BackendFault> faults;
};

TEST_F(BackendClientTest, AReplyComesOnceOnALaterFrameAndOnlyToALivingOwner) {
  Owner gone;
  run(Message::GameInfo);
  run(Message::CreateGuest, {}, gone);
  // The owner goes after its call was sent but before a frame has passed, so only the reply to
  // GameInfo may arrive.
  gone.dispose();
  EXPECT_THAT(replies, IsEmpty());
  wait();
  ASSERT_EQ(replies.size(), 1U);
  EXPECT_EQ(replies[0]["cCatSlots"].integer(), 5);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(BackendClientTest, EveryKindOfFailureIsOneFaultInPlainWords) {
  backend.next(Message::GameInfo).dropRequest();
  backend.next(Message::GameInfo).corrupt();
  // An array is sound JSON but no object, and is reported in the same words as a corrupt reply.
  backend.next(Message::GameInfo).replace(Json::array());
  backend.next(Message::GameInfo).missing();
  for (int call = 0; call < 4; ++call) run(Message::GameInfo);
  wait();

  std::vector<std::string> messages;
  for (const BackendFault& fault : faults) messages.push_back(fault.message);
  EXPECT_THAT(messages, ElementsAre(Rule::kDropped, HasSubstr("could not be read"),
                                    HasSubstr("could not be read"), HasSubstr("404")));
  EXPECT_THAT(replies, IsEmpty());
}

TEST_F(BackendClientTest, AWrongKeyIsReportedInTheBackendsOwnForm) {
  client = BackendClient({LocalBackend::kApiUrl, LocalBackend::kAppKey, "wrong"});
  run(Message::GameInfo);
  wait();
  ASSERT_EQ(faults.size(), 1U);
  // The message of the fault is itself JSON here. If it could not be parsed, the lookups would
  // find nothing and the checks below would fail without a crash.
  const Json report = Json::parse(faults[0].message).value_or(Json())["app42Fault"];
  EXPECT_EQ(report["httpErrorCode"].integer(), 401);
  EXPECT_EQ(report["details"].text(), faults[0].details);
}

TEST_F(BackendClientTest, TheLogHoldsNoSecret) {
  std::string log;
  setLogSink([&log](std::string_view line) { log += line; });
  backend.addUser("tom", "whiskers");
  client.setDebugLog(true);
  run(Message::Authenticate, Json::object({{"username", "tom"}, {"password", "whiskers"}}));
  wait();

  ASSERT_EQ(replies.size(), 1U);
  // Shows that logging was on; in an empty log the search for secrets would prove nothing.
  EXPECT_THAT(log, HasSubstr("Backend call"));
  // The session ID is made by the server, so it is known only from the reply.
  const std::vector<std::string> secrets{"whiskers", LocalBackend::kAppKey, LocalBackend::kSecretKey,
                                         replies[0]["sessionID"].text().value_or("")};
  for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(BackendClientTest, ScoreboardsPageAndRankWithTheSentinelLast) {
  backend.seedScoreboard(79);
  backend.setScore("latecomer", 1000);
  // player1 still ranks first below, so a lower score does not replace a better one.
  backend.setScore("player1", 5);
  ScoreBoardService boards = client.buildScoreBoardService();
  std::vector<ScoreRecord> page;
  std::vector<int> ranks;
  // 79 seeded players and the latecomer make 80, so a page of 50 from offset 50 holds the last 30,
  // beginning with player51.
  boards.setPageOffset(50);
  boards.getTopRankers(
      "alltime0", 50, appOwner(), [&page](const auto& scores) { page = scores; }, noteFault());
  for (const char* name : {"player1", "player79", "latecomer", "Loser", "nobody"}) {
    boards.getUserRanking(
        "alltime0", name, appOwner(), [&ranks](const auto& score) { ranks.push_back(score.rank); },
        noteFault());
  }
  wait();

  ASSERT_EQ(page.size(), 30U);
  EXPECT_EQ(page.front().userName, "player51");
  EXPECT_EQ(page.front().value, 29'000);
  EXPECT_EQ(page.back().userName, "latecomer");
  // "Loser" is given rank 80, the number of real players, yet does not appear on the page.
  // "nobody" has no rank and is the one fault.
  EXPECT_THAT(ranks, ElementsAre(1, 79, 80, 80));
  EXPECT_EQ(faults.size(), 1U);
}

// The game's tests lean on these promises of the in-memory backend.

TEST_F(BackendClientTest, RulesReorderAnswersAndDropThemBeforeOrAfterTheServerActs) {
  backend.setCoins(250);
  // Of the three guest calls the first never reaches the server, the second has its answer held,
  // and the third is carried out but its answer is lost. The first and third end as faults, and
  // the server has made two guests, which is why the player is "guest2".
  backend.next(Message::CreateGuest).dropRequest();
  Rule& slow = backend.next(Message::CreateGuest).hold();
  backend.next(Message::CreateGuest).dropAnswer();
  backend.next(Message::GameInfo).delay(1s).edit([](Json& reply) { reply.erase("cats"); });
  for (int call = 0; call < 3; ++call) run(Message::CreateGuest);
  run(Message::GameInfo);
  // GameInfo is due after 1 second: nothing has come at 0.9, and its reply is there at 1.1. Only
  // then is the held answer released, so the reply to the last call comes first.
  wait(0.9s);
  EXPECT_THAT(replies, IsEmpty());
  wait(0.2s);
  slow.release();
  wait();

  EXPECT_EQ(faults.size(), 2U);
  EXPECT_EQ(backend.player().username, "guest2");
  ASSERT_EQ(replies.size(), 2U);
  EXPECT_FALSE(replies[0].has("cats"));
  EXPECT_EQ(replies[1]["coin"].number(), 250);
}

TEST_F(BackendClientTest, TheServersClockRunsOnAcrossARestart) {
  const server::Time start = backend.now();
  for (int launch = 0; launch < 2; ++launch) {
    wait(1s);
    run(Message::GameInfo);
    wait(2s);
    restart();
  }
  // Two launches of 1 + 2 seconds each make 6. A clock that began anew with the context would fall
  // short.
  EXPECT_NEAR(Seconds(backend.now() - start).count(), 6, 0.1);
}

}  // namespace
}  // namespace purr::test
