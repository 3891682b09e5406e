#include <httplib.h>
#include <sys/wait.h>

#include <fstream>
#include <future>

#include "Player.h"
#include "server/LocalHost.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server::ApiServer;
using server::LocalHost;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Json parsed(const std::string& text) {
  return Json::parse(text).value_or(Json());
}

httplib::Result post(int port, const server::ApiRequest& request) {
  return httplib::Client("127.0.0.1", port)
      .Post("/api" + request.path, {{"X-App-Key", request.appKey}, {"X-Signature", request.signature}},
            request.body, "application/json");
}

Player::Ask overHttp(int port) {
  return [port](const Json& body) {
    const auto result = post(port, TestServer::gameRequest(body));
    return result ? parsed(result->body) : Json();
  };
}

/// A server on files, whose every card wins back exactly its price.
class EvenServer {
 public:
  explicit EvenServer(const server::ServerConfig& config) : _api(config, _dealer) {}

  Json ask(const Json& body) {
    _dealer.cards = {{Cat::Empty, Cat::Fire}};
    return parsed(_api.handle(TestServer::gameRequest(body)).body);
  }

 private:
  ScriptedDealer _dealer{1};
  ApiServer _api;
};

class HostingTest : public testing::Test {
 protected:
  HostingTest() {
    fs::create_directories(assets / "sounds");
    config.keepDataIn(root / "data");
  }
  ~HostingTest() override { fs::remove_all(root); }

  Player newGuest() {
    return Player([this](const Json& body) { return EvenServer(config).ask(body); });
  }

  /// Whether the balance is what the cards collected so far, each of price 100, should have left.
  static void expectNoCoinLostOrDoubled(const Json& game) {
    const double level = game["level"].number();
    const double levelRewards = 250 * (level * (level + 1) / 2 - 1);
    EXPECT_EQ(game["coin"].number(), 5000 + levelRewards - (game.has("cardCurrent") ? 100 : 0));
    EXPECT_EQ(game["cheevo"].at(0)["cCurrent"].number(), 100 * game["cardsCollected"].number());
  }

  fs::path root = fs::temp_directory_path() / ("purrvana-" + server::secrets::randomToken(8));
  fs::path assets = root / "assets";
  server::ServerConfig config = TestServer::config();
};

TEST_F(HostingTest, AnAccountAndItsOpenCardSurviveARestartOnTheSamePort) {
  std::optional<LocalHost> host(std::in_place, config, LocalHost::Options{.assetDirectory = assets});
  const int port = host->port();
  Player player(overHttp(port));
  const Json card = player.buy(300)["card"];

  host.emplace(config, LocalHost::Options{.assetDirectory = assets, .port = port});
  EXPECT_EQ(player.enter()["cardCurrent"], card);
  EXPECT_EQ(player.enter()["coin"].number(), 4700);

  const auto oversized =
      post(port, TestServer::signedRequest("/scoreboard/top", std::string(1'000'000, ' ')));
  ASSERT_TRUE(oversized);
  EXPECT_THAT(oversized->body, HasSubstr("too large"));
}

TEST_F(HostingTest, TheFilesArePrivateAndTheDatabaseHoldsNoSecret) {
  Player player = newGuest();
  const std::string guestPassword = player.login["passwordGuest"].text().value_or("");
  newGuest().registerAs("tom", "whiskers");
  config.sendMail("To: tom\n");

  for (const char* name : {"backend.sqlite", "outbox.txt"}) {
    EXPECT_EQ(fs::status(root / "data" / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  const std::string stored = server::AssetFolder(root / "data").read("backend.sqlite").value_or("");
  EXPECT_THAT(stored, HasSubstr("tom@example.com"));
  for (const std::string& secret :
       {guestPassword, player.login["sessionID"].text().value_or(""), std::string("whiskers")}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
}

TEST_F(HostingTest, AResetWhoseMailFailsKeepsTheOldPassword) {
  fs::create_directories(root / "data" / "outbox.txt");
  const LocalHost host(config, {.assetDirectory = assets});
  Player player(overHttp(host.port()));
  player.registerAs("tom", "whiskers");

  const auto reset =
      post(host.port(), TestServer::signedRequest("/user/reset-password", R"({"body":{"userName":"tom"}})"));
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->status, 500);
  EXPECT_TRUE(player.authenticate("tom", "whiskers").has("sessionID"));
}

TEST_F(HostingTest, OnlyPlainFilesInsideTheAssetFolderAreServed) {
  const std::string bytes("me\0w", 4);
  std::ofstream(assets / "sounds" / "meow.mp3") << bytes;
  std::ofstream(assets / ".stamp") << "hidden";
  std::ofstream(root / "secret") << "hidden";
  fs::create_symlink(root / "secret", assets / "link");
  fs::create_directory_symlink(assets, root / "linked-assets");
  const LocalHost host(config, {.assetDirectory = root / "linked-assets"});
  httplib::Client client("127.0.0.1", host.port());
  client.set_url_encode(false);

  const auto sound = client.Get("/assets/sounds/meow.mp3");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->body, bytes);
  const std::vector<std::string> refused{"absent.png", "sounds",          ".stamp",
                                         "../secret",  "%2e%2e%2fsecret", "sounds/meow.mp3%00.png",
                                         "link",       root / "secret"};
  for (const std::string& path : refused) {
    const auto result = client.Get("/assets/" + path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
  }
}

TEST_F(HostingTest, NoConnectionIsKeptOpenToDelayTheStop) {
  std::optional<LocalHost> host(std::in_place, config, LocalHost::Options{.assetDirectory = assets});
  httplib::Client client("127.0.0.1", host->port());
  client.set_keep_alive(true);
  const auto result = client.Get("/assets/absent.png");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->get_header_value("Connection"), "close");
}

TEST_F(HostingTest, AGameThatStallsBetweenConnectingAndAskingIsStillAnswered) {
  const LocalHost host(config, {.assetDirectory = assets});
  const sockaddr_in address{AF_INET, htons(host.port()), {htonl(INADDR_LOOPBACK)}};
  const int game = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(connect(game, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::this_thread::sleep_for(1.5s);

  const std::string_view request = "GET /assets/absent.png HTTP/1.1\r\n\r\n";
  send(game, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer(12, ' ');
  recv(game, answer.data(), answer.size(), MSG_WAITALL);
  close(game);
  EXPECT_EQ(answer, "HTTP/1.1 404");
}

TEST_F(HostingTest, ABusyPortOrABrokenDatabaseGivesOneClearLine) {
  const LocalHost first(TestServer::config(), {.assetDirectory = assets});
  const auto start = [this](int port) { LocalHost(config, {.assetDirectory = assets, .port = port}); };
  EXPECT_THAT([&] { start(first.port()); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));

  std::ofstream(config.databaseFile) << std::string(4096, 'x');
  EXPECT_THAT([&] { start(0); }, ThrowsMessage<std::runtime_error>(
                                     AllOf(HasSubstr("Cannot open the database"), Not(HasSubstr("\n")))));
}

TEST_F(HostingTest, TwoServersOnOneDatabaseNeverPayACardTwice) {
  Player player = newGuest();
  const auto race = [&] {
    EvenServer own(config);
    int collected = 0;
    for (int round = 0; round < 40; ++round) {
      EXPECT_FALSE(own.ask(player.body(Message::BuyCard, {{"price", 100}})).has("app42Fault"));
      collected += own.ask(player.body(Message::CollectCard)).has("coinWon") ? 1 : 0;
    }
    return collected;
  };
  auto rival = std::async(std::launch::async, race);
  const int collected = race() + rival.get();
  EXPECT_EQ(player.enter()["cardsCollected"].integer(), collected);
  expectNoCoinLostOrDoubled(player.enter());
}

TEST_F(HostingTest, AServerKilledAtAnyMomentNeitherLosesNorDoublesACoin) {
  Player player = newGuest();
  for (auto life = 5ms; life < 100ms || player.enter()["cardsCollected"].integer() == 0; life += 11ms) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(30);  // it must not outlive a test run that is itself killed
      EvenServer doomed(config);
      while (true) {
        doomed.ask(player.body(Message::BuyCard, {{"price", 100}}));
        doomed.ask(player.body(Message::CollectCard));
      }
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    expectNoCoinLostOrDoubled(player.enter());
    ASSERT_LT(life, 1s) << "no card was ever collected";
  }
}

}  // namespace
}  // namespace purr::test
