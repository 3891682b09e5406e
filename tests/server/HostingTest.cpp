/*
 * Runs the server as it is hosted, on files, ports and socket files and beside rival processes,
 * and checks that it keeps its data, refuses malformed HTTP and goes on answering under load. The
 * fixture gives a test its own temporary folder and a config whose database lies in it. Tests of
 * HTTP start a LocalHost and reach it through httplib or, where the bytes and their timing matter,
 * through a Connection; tests of stored data mostly ask an EvenServer, which needs no port. The
 * database outlives the servers that open it, which the tests of restarts and kills rely on.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "Player.h"
#include "server/LocalHost.h"
#include "server/RequestHead.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server::ApiServer;
using server::LocalHost;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;
using namespace std::string_literals;
using server::Refused;

// Text that is no JSON becomes a null value, so a check on one of its fields fails instead of the
// parsing.
Json parsed(const std::string& text) {
  return Json::parse(text).value_or(Json());
}

// Makes a new client, and so a new connection, for the call. The result is empty when no answer
// came, which callers must check before they look into it.
httplib::Result post(int port, const server::ApiRequest& request) {
  return httplib::Client("127.0.0.1", port)
      .Post("/api" + request.path, {{"X-App-Key", request.appKey}, {"X-Signature", request.signature}},
            request.body, "application/json");
}

// Holds only the port, so a Player made with it goes on working when another server takes over the
// same port. A call without an answer gives a null value.
Player::Ask overHttp(int port) {
  return [port](const Json& body) {
    const auto result = post(port, TestServer::gameRequest(body));
    return result ? parsed(result->body) : Json();
  };
}

/// A client on a raw socket, which can send a request as slowly as it likes.
class Connection {
 public:
  explicit Connection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port and address go in network byte order, hence htons and htonl. A failed connect is
    // reported but does not end the test, and the object then holds an unconnected socket.
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  // The destructor closes the descriptor, so a copy would close it a second time, perhaps after
  // the number had gone to another socket.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(_socket); }

  // Without MSG_NOSIGNAL, sending on a connection that the server has already ended would raise
  // SIGPIPE and kill the whole test run. The result is ignored, so such bytes are simply lost.
  void send(std::string_view bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  /// Whether an answer has begun to arrive, waiting no longer than `wait`.
  [[nodiscard]] bool answered(std::chrono::milliseconds wait) {
    pollfd ready{_socket, POLLIN, 0};
    // The end of the connection makes it readable as well, so this is also true when the server
    // closed without a word. Callers that care which it was read the reply afterwards.
    return poll(&ready, 1, static_cast<int>(wait.count())) == 1;
  }
  /// Whether the server has not ended the connection, whatever it has sent on it.
  [[nodiscard]] bool open() {
    // POLLRDHUP reports that the other side has stopped sending. POLLIN is not asked for, so
    // waiting data does not count, and the zero timeout makes this a look at the present state,
    // not a wait.
    pollfd ready{_socket, POLLRDHUP, 0};
    return poll(&ready, 1, 0) == 0;
  }
  /// What has arrived within `wait`, without waiting for the end.
  [[nodiscard]] std::string arrived(std::chrono::milliseconds wait) {
    std::array<char, 4096> piece{};
    // Takes at most 4096 bytes off the connection, so a later call sees only what follows them. A
    // timeout, an end and an error all give an empty string, the error's -1 being raised to 0
    // below.
    const ssize_t got = answered(wait) ? recv(_socket, piece.data(), piece.size(), MSG_DONTWAIT) : 0;
    return std::string(piece.data(), std::max<ssize_t>(got, 0));
  }
  /// All that the server sends until it closes the connection.
  [[nodiscard]] std::string reply() {
    std::string bytes;
    std::array<char, 4096> piece{};
    // Blocks until the server ends the connection, so it suits only requests after which the
    // server does so. A reset ends the loop as well, and what came before it is still returned.
    for (ssize_t got = 0; (got = recv(_socket, piece.data(), piece.size(), 0)) > 0;)
      bytes.append(piece.data(), got);
    return bytes;
  }

 private:
  int _socket;
};

/// A server on files, whose every card wins back exactly its price.
class EvenServer {
 public:
  explicit EvenServer(const server::ServerConfig& config) : _api(config, _dealer) {}

  Json ask(const Json& body) {
    // Lays out the deck afresh before the request, so a purchase finds exactly this card whatever
    // the calls before it used up. The first space is Empty because it counts double: there a Fire
    // would win back 200 for 100.
    _dealer.cards = {{Cat::Empty, Cat::Fire}};
    return parsed(_api.handle(TestServer::gameRequest(body)).body);
  }

 private:
  // Declared before _api, which is given it on construction: members are made in this order and
  // destroyed in reverse, so the dealer is there for as long as the server is.
  ScriptedDealer _dealer{1};
  ApiServer _api;
};

// Fixture whose folder is made before the test and removed after it, with all that the test put
// there. A host declared in a test body is destroyed before that, so no server is still running on
// the files when they go.
class HostingTest : public testing::Test {
 protected:
  HostingTest() {
    fs::create_directories(assets / "sounds");
    config.keepDataIn(root / "data");
  }
  ~HostingTest() override { fs::remove_all(root); }

  Player newGuest() {
    // Makes a new server for every single call and drops it after the answer, so whatever one call
    // leaves for the next must have gone through the database file. It refers to the fixture's
    // config, so the Player must not outlive the test.
    return Player([this](const Json& body) { return EvenServer(config).ask(body); });
  }

  /// Whether the balance is what the cards collected so far, each of price 100, should have left.
  static void expectNoCoinLostOrDoubled(const Json& game) {
    const double level = game["level"].number();
    // The sum of 250 times the level, from level 2 up to the present one. At level 1 it is 0; at
    // level 3 it is 250 * (3 * 4 / 2 - 1) = 1250, the 500 and 750 paid on the way.
    const double levelRewards = 250 * (level * (level + 1) / 2 - 1);
    // Collected cards cancel out, as they win back their price; only a card still open has its 100
    // outstanding. A lost or doubled payment would therefore show as a difference of 100.
    EXPECT_EQ(game["coin"].number(), 5000 + levelRewards - (game.has("cardCurrent") ? 100 : 0));
    EXPECT_EQ(game["cheevo"].at(0)["cCurrent"].number(), 100 * game["cardsCollected"].number());
  }

  // The random part keeps test runs that go on at the same time out of each other's files. The
  // folder must be declared before `assets`, which is built from it.
  fs::path root = fs::temp_directory_path() / ("purrvana-" + server::secrets::randomToken(8));
  fs::path assets = root / "assets";
  server::ServerConfig config = TestServer::config();
};

TEST_F(HostingTest, AnAccountAndItsOpenCardSurviveARestartOnTheSamePort) {
  std::optional<LocalHost> host(std::in_place, config, LocalHost::Options{.assetDirectory = assets});
  const int port = host->port();
  Player player(overHttp(port));
  const Json card = player.buy(300)["card"];

  // emplace destroys the old host before it makes the new one, so the port and the database are
  // let go before they are taken again. Building a second host beside the first would find the
  // port in use.
  host.emplace(config, LocalHost::Options{.assetDirectory = assets, .port = port});
  EXPECT_EQ(player.enter()["cardCurrent"], card);
  EXPECT_EQ(player.enter()["coin"].number(), 4700);

  Connection oversized(port);
  // Declares a million bytes and sends none of them, so the answer can rest on the declared length
  // alone.
  oversized.send("POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n");
  EXPECT_THAT(oversized.reply(), HasSubstr("too large"));
}

TEST_F(HostingTest, TheFilesArePrivateAndTheDatabaseHoldsNoSecret) {
  Player player = newGuest();
  const std::string guestPassword = player.login["passwordGuest"].text().value_or("");
  newGuest().registerAs("tom", "whiskers");
  config.sendMail("To: tom\n");

  EXPECT_EQ(fs::status(root / "data").permissions(), fs::perms::owner_all);
  for (const char* name : {"backend.sqlite", "outbox.txt"}) {
    EXPECT_EQ(fs::status(root / "data" / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  // Searches the raw bytes of the file, so a secret would be found in whichever table or column it
  // stood. Finding the mail address first proves that the search sees stored accounts at all; only
  // then does not finding the secrets mean something.
  const std::string stored = server::AssetFolder(root / "data").read("backend.sqlite").value_or("");
  EXPECT_THAT(stored, HasSubstr("tom@example.com"));
  for (const std::string& secret :
       {guestPassword, player.login["sessionID"].text().value_or(""), std::string("whiskers")}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
}

TEST_F(HostingTest, ALinkPlantedInTheDataFolderIsNotFollowed) {
  // Readable by others, unlike the files that the server makes for itself. Were the link followed,
  // even a mere tightening of the permissions would show on its target, without a byte written.
  constexpr auto kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  const auto plant = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(root / name) << bytes;
    fs::permissions(root / name, kMode);
    return root / name;
  };
  const auto unchanged = [&](const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(server::AssetFolder(root).read(name) == bytes) << name;
    EXPECT_EQ(fs::status(root / name).permissions(), kMode) << name;
  };

  fs::create_symlink(plant("target", "mine"), root / "data" / "outbox.txt");
  EXPECT_ANY_THROW(config.sendMail("To: tom\n"));
  unchanged("target", "mine");

  // An empty file is what a database would be made in.
  server::ServerConfig elsewhere = config;
  // Points a copy of the config at a second folder, because the first one's outbox is now a link.
  // The database link is planted before any server opens it, so it stands where the new file would
  // be made.
  elsewhere.keepDataIn(root / "other");
  fs::create_symlink(plant("empty", ""), elsewhere.databaseFile);
  EXPECT_THAT([&] { EvenServer{elsewhere}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot open the database")));
  unchanged("empty", "");
}

TEST_F(HostingTest, AnOlderDatabaseKeepsTwoNamesThatLookAlikeApart) {
  // The first account in a fresh database has the id 1, which the SQL below copies from and the
  // later check for player-1 relies on.
  newGuest().registerAs("Émile", "whiskers");
  {
    SQLite::Database sql(config.databaseFile.string(), SQLite::OPEN_READWRITE);
    // Adds a second account straight into the table, since registering would refuse the name. The
    // id and the name stand both in columns and inside the JSON document, so both places are
    // changed, and the account gets its own password to tell the two logins apart.
    SQLite::Statement copy(
        sql,
        "INSERT INTO accounts (id, username, document) SELECT 99, 'émile', json_set(document, "
        "'$.id', 99, '$.username', 'émile', '$.passwordHash', ?) FROM accounts WHERE id = 1");
    SQLite::bind(copy, server::secrets::hashPassword("mittens", server::HashCost::Minimal));
    ASSERT_EQ(copy.exec(), 1);
    // Takes the database back to the shape without the lookalike column. The index must go first,
    // as SQLite does not drop a column that an index uses. The block then closes this connection
    // before the next server opens the file.
    sql.exec("DROP INDEX accounts_lookalike; ALTER TABLE accounts DROP COLUMN lookalike; DROP TABLE facts");
  }
  Player player = newGuest();
  EXPECT_EQ(player.authenticate("Émile", "whiskers")["docId"], "player-1");
  EXPECT_EQ(player.authenticate("émile", "mittens")["docId"], "player-99");
  // Both older names keep working, but a further spelling that differs only in case is still
  // refused as new.
  EXPECT_THAT(player.registerAs("ÉMILE"), IsRefused("already taken"));
}

TEST_F(HostingTest, AResetWhoseMailFailsKeepsTheOldPassword) {
  // A folder where the outbox file belongs makes the writing of any mail fail, also for root, whom
  // file permissions would not stop.
  fs::create_directories(root / "data" / "outbox.txt");
  const LocalHost host(config, {.assetDirectory = assets});
  Player player(overHttp(host.port()));
  player.registerAs("tom", "whiskers");

  const auto reset =
      post(host.port(), TestServer::signedRequest("/user/reset-password", R"({"body":{"userName":"tom"}})"));
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->status, 500);
  // The reset has to replace the password and mail the new one together: kept without its mail,
  // the new password would lock the player out.
  EXPECT_TRUE(player.authenticate("tom", "whiskers").has("sessionID"));
}

TEST_F(HostingTest, OnlyPlainFilesInsideTheAssetFolderAreServed) {
  // The length is given because the text holds a NUL, at which a plain literal would end after two
  // characters. It shows that a file is served by its size and not as a C string.
  const std::string bytes("me\0w", 4);
  std::ofstream(assets / "sounds" / "meow.mp3") << bytes;
  std::ofstream(assets / ".stamp") << "hidden";
  std::ofstream(root / "secret") << "hidden";
  fs::create_symlink(root / "secret", assets / "link");
  // The asset folder itself may be reached through a link, and the sound is served from it. Only
  // links inside the folder, such as `link`, are refused.
  fs::create_directory_symlink(assets, root / "linked-assets");
  const LocalHost host(config, {.assetDirectory = root / "linked-assets"});
  httplib::Client client("127.0.0.1", host.port());
  // Sends the paths as they are written. Otherwise the client would encode the percent signs, and
  // %2e%2e or %00 would reach the server as harmless text.
  client.set_url_encode(false);

  const auto sound = client.Get("/assets/sounds/meow.mp3");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->body, bytes);
  // In turn a file that does not exist, a folder, a hidden file, a way out written plainly and
  // encoded, a NUL in front of another ending, a link that leads outside, and an absolute path.
  // All get the same 404, so the answer does not tell which of them exist.
  const std::vector<std::string> refused{"absent.png", "sounds",          ".stamp",
                                         "../secret",  "%2e%2e%2fsecret", "sounds/meow.mp3%00.png",
                                         "link",       root / "secret"};
  for (const std::string& path : refused) {
    const auto result = client.Get("/assets/" + path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
  }
}

TEST_F(HostingTest, ARangeRequestCostsNoMoreThanTheFileItself) {
  std::string bytes(1 << 20, '\0');
  // Neighbouring bytes differ and the pattern repeats only after 251 bytes, so a part cut one byte
  // too early or too late does not match the expected one.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  std::ofstream(assets / "atlas.png", std::ios::binary) << bytes;
  const LocalHost host(config, {.assetDirectory = assets});
  httplib::Client client("127.0.0.1", host.port());

  const std::string pastTheEnd =
      ApiServer::refused(416, server::refusalText(server::Refused::PastTheEnd)).body;
  // Fifty ranges that each cover the whole file: answered one by one, they would turn a request of
  // some 150 bytes into 50 MiB.
  std::string fifty = "bytes=0-";
  for (int range = 1; range < 50; ++range) fifty += ",0-";
  const std::size_t size = bytes.size();
  // Several ranges are answered with the whole file as a plain 200. A single one is cut to the
  // file: of its 1,048,576 bytes, 1048570-99999999 leaves the last 6, and -5 means the last 5. A
  // range that begins at the size or beyond gets 416, as the last byte is at size - 1.
  const std::vector<std::tuple<std::string, int, std::string, std::string>> cases{
      {fifty, 200, bytes, ""},
      {"bytes=0-9,5-14", 200, bytes, ""},
      {"bytes=10-19", 206, bytes.substr(10, 10), fmt::format("bytes 10-19/{}", size)},
      {"bytes=-5", 206, bytes.substr(size - 5), fmt::format("bytes {}-{}/{}", size - 5, size - 1, size)},
      {"bytes=1048570-99999999", 206, bytes.substr(size - 6),
       fmt::format("bytes {}-{}/{}", size - 6, size - 1, size)},
      {"bytes=2000000-", 416, pastTheEnd, fmt::format("bytes */{}", size)},
      {fmt::format("bytes={}-", size), 416, pastTheEnd, fmt::format("bytes */{}", size)},
  };
  for (const auto& [range, status, body, contentRange] : cases) {
    const auto result = client.Get("/assets/atlas.png", {{"Range", range}});
    ASSERT_TRUE(result) << range;
    EXPECT_EQ(result->status, status) << range;
    EXPECT_EQ(result->body.size(), body.size()) << range;
    // Compared as a plain truth, so that a failure does not print two bodies of a megabyte; the
    // sizes above tell the most useful part.
    EXPECT_TRUE(result->body == body) << range;
    EXPECT_EQ(result->get_header_value("Content-Range"), contentRange) << range;
  }
}

TEST_F(HostingTest, AnOversizedBodyIsRefusedBeforeItIsRead) {
  const LocalHost host(config, {.assetDirectory = assets});
  Connection upload(host.port());
  // Only the head goes out here. The loop below adds at most 30 bytes in about 3 seconds, so a
  // server that waited for the declared 100,000,000 would not have answered by its end.
  upload.send("POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n");
  // Sent slowly enough that the silence limit never cuts it off.
  for (int byte = 0; byte < 30 && !upload.answered(100ms); ++byte) upload.send(" ");
  EXPECT_THAT(upload.reply(), StartsWith("HTTP/1.1 413"));
}

TEST_F(HostingTest, ARequestThatTricklesInForLongerThanItsLimitIsEnded) {
  // At most 60 bytes at 50 ms make 3 seconds, ten times the limit. That leaves a slow machine
  // plenty of time to end the connection before the loop gives up.
  constexpr auto kLimit = 300ms;
  constexpr auto kGap = 50ms;
  const LocalHost host(config, {.assetDirectory = assets, .requestLimit = kLimit});
  const std::vector<std::pair<std::string, std::string>> cases{
      {"headers", "POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\n"},
      {"body", "POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n"},
  };
  for (const auto& [part, start] : cases) {
    Connection slow(host.port());
    slow.send(start);
    // A byte at every gap, far inside the silence limit: only the limit on the whole request can end it.
    for (int byte = 0; byte < 60 && slow.open(); ++byte) {
      // An X lengthens a header line that is never ended, and a space counts as one byte of the
      // body, so neither request becomes complete or malformed by what trickles in.
      slow.send(part == "headers" ? "X" : " ");
      std::this_thread::sleep_for(kGap);
    }
    EXPECT_FALSE(slow.open()) << part << " still trickling after " << 60 * kGap.count() << " ms";
  }
}

TEST_F(HostingTest, AnAnswerThatIsReadTooSlowlyIsCutOffAtItsLimit) {
  // Far more than the system buffers for a client that reads nothing.
  const std::string bytes(32 << 20, 'x');
  std::ofstream(assets / "atlas.png", std::ios::binary) << bytes;
  const LocalHost host(config, {.assetDirectory = assets, .responseLimit = 200ms});
  Connection reader(host.port());
  reader.send("GET /assets/atlas.png HTTP/1.1\r\nHost: x\r\n\r\n");
  // Reads nothing for ten times the limit. What arrives afterwards is only what the system had
  // buffered before the cut, so it starts as a sound answer but stays short of the 32 MiB.
  std::this_thread::sleep_for(2s);
  const std::string reply = reader.reply();
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
  EXPECT_LT(reply.size(), bytes.size());
  // The limits that a host has unless told otherwise, as the contract names them: a slower reader of the
  // largest asset still gets it whole over a poor line, and a quicker cut would fail its load.
  const LocalHost::Options usual;
  EXPECT_EQ(usual.requestLimit, 30s);
  EXPECT_EQ(usual.responseLimit, 60s);
}

TEST_F(HostingTest, SlowBodiesShareOneBoundWhileAPlayersCallStillGetsIn) {
  const LocalHost host(config, {.assetDirectory = assets});
  constexpr std::size_t kDeclared = 16'000;
  const std::string busy = ApiServer::refused(503, server::refusalText(Refused::Busy)).body;
  // A chunked body declares nothing, so it holds as much as the largest may grow to.
  const std::vector<std::pair<std::string, std::string>> openings{
      {"declared", fmt::format("POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}",
                               kDeclared, std::string(kDeclared - 1, 'b'))},
      {"chunked",
       "POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nb"},
  };
  for (const auto& row : openings) {
    const std::string& kind = row.first;
    const std::string& opening = row.second;
    // Enough that they could hold over 9 MiB between them, were nothing to refuse them.
    const auto crowd = [&] {
      std::vector<std::unique_ptr<Connection>> slow;
      for (int client = 0; client < 600; ++client) {
        slow.push_back(std::make_unique<Connection>(host.port()));
        slow.back()->send(opening);
      }
      return slow;
    };
    // Refusals come as the server reaches each connection: counted until no more come for a while.
    const auto refused = [&busy](std::vector<std::unique_ptr<Connection>>& slow) {
      std::vector<bool> seen(slow.size());
      long count = 0;
      // Every new refusal sets the quiet time back, so the count ends only after half a second
      // without one, however long the server takes to work through the crowd.
      for (auto quiet = 0ms; quiet < 500ms; quiet += 50ms) {
        std::this_thread::sleep_for(50ms);
        for (std::size_t client = 0; client < slow.size(); ++client) {
          // The refusal has been taken off the connection by then, so looking again would find
          // nothing; the mark also keeps a client from being counted twice.
          if (seen[client]) continue;
          const std::string answer = slow[client]->arrived(0ms);
          if (!answer.starts_with("HTTP/1.1 503")) continue;
          EXPECT_THAT(answer, testing::EndsWith(busy));
          seen[client] = true;
          ++count;
          quiet = 0ms;
        }
      }
      return count;
    };

    auto slow = crowd();
    const long firstRefused = refused(slow);
    // More than none shows that there is a bound, and fewer than all that it leaves room for some.
    // The number in between is left open, as it depends on what a body is reckoned at.
    EXPECT_GT(firstRefused, 0) << kind;
    EXPECT_LT(firstRefused, 600) << kind;
    // Made while the first crowd is still connected. The inner Player only builds the signed body
    // for the call, and the answer to it must be a real one and not the refusal for a busy server.
    EXPECT_TRUE(overHttp(host.port())(Player(overHttp(host.port())).body(Message::GameInfo)).has("cats"));
    // Once they go, what they held is free again: had it stayed taken, every one would now be refused.
    slow.clear();
    // Time for the server to notice that the connections are closed and to give back what they
    // held.
    std::this_thread::sleep_for(200ms);
    slow = crowd();
    EXPECT_LT(refused(slow), 600) << kind;
  }
}

TEST_F(HostingTest, SlowClientsDoNotHoldUpOtherPlayers) {
  constexpr int kSlowClients = 24;
  std::ofstream(assets / "icon.png") << "icon";
  // Larger than what the system buffers for a client that reads nothing.
  std::ofstream(assets / "big.bin").close();
  // Sets the length without writing the content, which reads as zeros and costs hardly any time or
  // disk.
  fs::resize_file(assets / "big.bin", 16 << 20);
  const LocalHost host(config, {.assetDirectory = assets});

  // Each slow client sends its opening, then one more byte every so often.
  const std::vector<std::pair<std::string, std::string>> kinds{
      {"headers", "GET /assets/icon.png HTTP/1.1\r\nHost: x\r\nX-Padding: "},
      {"bodies", "POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n"},
      {"downloads", "GET /assets/big.bin HTTP/1.1\r\nHost: x\r\n\r\n"},
  };
  for (const auto& [kind, opening] : kinds) {
    std::vector<std::unique_ptr<Connection>> slow;
    for (int client = 0; client < kSlowClients; ++client) {
      slow.push_back(std::make_unique<Connection>(host.port()));
      slow.back()->send(opening);
    }
    // Atomic, as this thread sets it while the other one reads it in its loop.
    std::atomic<bool> answered = false;
    std::thread trickle([&] {
      while (!answered) {
        for (const auto& client : slow) client->send("a");
        std::this_thread::sleep_for(200ms);
      }
    });

    // However slow the machine, the player must be answered while every slow client is still held: a
    // server that waited for them would answer only once it had ended some.
    const auto icon = httplib::Client("127.0.0.1", host.port()).Get("/assets/icon.png");
    const Json info = overHttp(host.port())(Player(overHttp(host.port())).body(Message::GameInfo));
    // Counted before the flag is set, so the trickle still runs and none of the slow clients has
    // been let go by the test itself. Counting after the join would say nothing about the moment
    // of the answers.
    const auto stillHeld = std::ranges::count_if(slow, [](const auto& client) { return client->open(); });
    answered = true;
    // The thread uses `slow`, so it must end before that goes out of scope. An ASSERT placed above
    // this line could return early and destroy a thread that is not joined, which ends the
    // program.
    trickle.join();
    EXPECT_TRUE(icon && icon->body == "icon") << kind;
    EXPECT_TRUE(info.has("cats")) << kind;
    EXPECT_EQ(stillHeld, kSlowClients) << kind;
  }
}

TEST_F(HostingTest, ABodyNoCallTakesIsNeverRead) {
  const LocalHost host(config, {.assetDirectory = assets});
  const std::string longPath = "/api/" + std::string(65, 'a');
  // An unknown path, a method that the calls do not have, an upload to an asset, and a call's path
  // that is too long. The refusal rests on the first line alone.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"POST /x", "HTTP/1.1 404"},
      {"PUT /api/code/x", "HTTP/1.1 404"},
      {"POST /assets/atlas.png", "HTTP/1.1 404"},
      {"POST " + longPath, "HTTP/1.1 404"},
  };
  for (const auto& [line, status] : cases) {
    Connection upload(host.port());
    // A body without a length, which never ends: only a server that does not read it can answer.
    upload.send(line + " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n100000\r\nxxxx");
    EXPECT_THAT(upload.reply(), StartsWith(status)) << line;
  }

  // A call's body without a length is cut off where it passes the limit, however long it goes on: the
  // connection ends while the client still sends.
  Connection call(host.port());
  call.send(
      fmt::format("POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                  "100000\r\n{}",
                  std::string(ApiServer::kMaxBodyBytes + 1, ' ')));
  // Up to 100 pieces of 1 KiB, 50 ms apart, give the server about 5 seconds to end the call.
  // Stopping early is the sign that it did, as answered() is true for an end as well.
  constexpr int kPieces = 100;
  int sent = 0;
  for (; sent < kPieces && !call.answered(50ms); ++sent) call.send(std::string(1024, ' '));
  EXPECT_LT(sent, kPieces) << "still read after " << kPieces << " KiB more";
  // An empty reply is allowed, because closing a connection while sent bytes are still unread can
  // reset it, and the reset may throw away an answer that was under way.
  EXPECT_THAT(call.reply(), testing::AnyOf(testing::IsEmpty(), StartsWith("HTTP/1.1 413")));
}

TEST_F(HostingTest, ThousandsOfHeaderLinesAreRefused) {
  const LocalHost host(config, {.assetDirectory = assets});
  std::string flood = "GET /assets/absent.png HTTP/1.1\r\nHost: x\r\n";
  // The 2,000 lines have over 50 bytes each and make more than 100,000 together, so either the
  // number of lines or the size of the head may be what refuses them.
  for (int line = 0; line < 2'000; ++line)
    flood += fmt::format("X-Line-{}: {}\r\n", line, std::string(40, 'a'));
  Connection client(host.port());
  client.send(flood + "\r\n");
  EXPECT_THAT(client.reply(), testing::AnyOf(StartsWith("HTTP/1.1 431"), StartsWith("HTTP/1.1 413")));
}

TEST_F(HostingTest, WhatHttpForbidsIsRefusedWithTheTablesTextAndWhatItAllowsGoesThrough) {
  const LocalHost host(config, {.assetDirectory = assets});
  const std::string call = "POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\n";
  const std::string asset = "GET /assets/atlas.png HTTP/1.1\r\nHost: x\r\n";
  // Pairs the start of the status line with the exact body that belongs to the refusal, so a row
  // checks both the code and the text.
  const auto refusal = [](int status, std::string_view text) {
    return std::pair{fmt::format("HTTP/1.1 {} ", status), ApiServer::refused(status, text).body};
  };
  const auto broken = refusal(400, server::refusalText(Refused::NotHttp));
  // The trailing underscore is there because `unsigned` is a keyword.
  const auto unsigned_ = refusal(401, server::refusalText(Refused::NotSigned));
  const auto absent = refusal(404, server::refusalText(Refused::NoSuchFile));
  // Headers as large and as many as the rules let through, and one line more.
  std::string fullHead = "GET /assets/absent.png HTTP/1.1\r\nHost: x\r\n";
  // Numbers of two digits keep the lines equally long, at 125 bytes. The 31 of them and the Host
  // line make 32 header lines, the most that is let through; `manyLines` below has 33. The whole
  // head has 3,919 bytes.
  for (int line = 10; line < 41; ++line)
    fullHead += fmt::format("X-L{}: {}\r\n", line, std::string(116, 'a'));
  std::string manyLines = "GET /assets/absent.png HTTP/1.1\r\n";
  for (int line = 0; line < 33; ++line) manyLines += "X: 1\r\n";
  // Rows with a NUL need the s suffix, since a plain literal would be cut at it. Some rows break
  // two rules and so fix which is judged first: too many lines and an overlong address are
  // answered as such although they also lack a Host. The length 18446744073709551616 is one more
  // than 64 bits can hold and must count as too large, not wrap round to 0.
  const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cases{
      // A NUL would cut the path short, before its length was checked, or hide what follows it.
      {"GET /assets/textures.xml\0.png HTTP/1.1\r\nHost: x\r\n\r\n"s, broken},
      {"GET /assets/a\0"s + std::string(80, 'b') + " HTTP/1.1\r\nHost: x\r\n\r\n", broken},
      {asset + "X-A: 1\0 2\r\n\r\n"s, broken},
      {asset + "X-A: 1\r\n 2\r\n\r\n", broken},
      {asset + "X-A : 1\r\n\r\n", broken},
      {asset + "X-A: 1\rX-B: 2\r\n\r\n", broken},
      {"GET /assets/atlas.png HTTP/2.0\r\nHost: x\r\n\r\n", broken},
      {"GET /assets/atlas.png HTTP/1.1\r\n\r\n", broken},
      {asset + "Host: y\r\n\r\n", broken},
      {call + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", broken},
      {call + "Content-Length: abc\r\n\r\n", broken},
      {call + "Content-Length: -1\r\n\r\n", broken},
      {call + "Content-Length: 18446744073709551616\r\n\r\n",
       refusal(413, server::refusalText(Refused::TooLarge))},
      {call + "Transfer-Encoding: gzip\r\n\r\n", broken},
      {call + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", broken},
      {call + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\n{}\r\n0\r\n\r\n", broken},
      {asset + "X-A: " + std::string(5000, 'a') + "\r\n\r\n",
       refusal(431, server::refusalText(Refused::HeadersTooLarge))},
      {"GET /assets/" + std::string(5000, 'a') + " HTTP/1.1\r\n\r\n",
       refusal(414, server::refusalText(Refused::AddressTooLong))},
      {manyLines + "\r\n", refusal(431, server::refusalText(Refused::HeadersTooLarge))},
      // Lines that end in a bare LF are refused as they come, not left to wait for a CR LF.
      {"GET /assets/absent.png HTTP/1.1\nHost: x\n\n", broken},
      {"GET /assets/absent.png HTTP/1.1\nHost: x\n", broken},
      {"POST /api/scoreboard/top HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", broken},
      {"GET /assets/absent.png HTTP/1.1\r\nHost: x y\r\n\r\n", broken},
      {"GET /assets/absent.png HTTP/1.1\r\nHost: x/y\r\n\r\n", broken},
      // What the rules allow reaches the server, which answers it.
      {fullHead + "\r\n", absent},
      {call + "content-length: 2\r\nCONTENT-LENGTH: 2\r\n\r\n{}", unsigned_},
      {call + "transfer-encoding: Chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", unsigned_},
      {"GET /assets/absent.png HTTP/1.0\r\nX-A:\t\xE9t\xE9 \r\nX-B:\r\n\r\n", absent},
  };
  for (const auto& [request, answer] : cases) {
    Connection client(host.port());
    client.send(request);
    const std::string reply = client.reply();
    const std::string shown = request.substr(0, 80);
    EXPECT_THAT(reply, StartsWith(answer.first)) << shown;
    // The blank line in front ties the text to the whole body: anything sent before or after it
    // within the body would fail here.
    EXPECT_THAT(reply, testing::EndsWith("\r\n\r\n" + answer.second)) << shown;
  }
}

TEST_F(HostingTest, WhatClientsSendInTheShapesHttpAllowsIsAnswered) {
  std::ofstream(assets / "atlas.png") << "picture";
  const LocalHost host(config, {.assetDirectory = assets});
  const std::string unsigned_ = ApiServer::refused(401, server::refusalText(Refused::NotSigned)).body;
  const std::string asset = "GET /assets/atlas.png HTTP/1.1\r\nHost: x\r\n";
  // A head that ends exactly at the limit.
  std::string fullHead = asset;
  // The 9 are the five characters of the header's name, colon and space, and the two line ends
  // that follow its value. One more `a` would put the head over the limit.
  fullHead += "X-A: " + std::string(server::RequestHead::kMaxBytes - fullHead.size() - 9, 'a') + "\r\n\r\n";
  struct Case {
    std::vector<std::string> pieces;  // sent apart, a moment between them
    std::string status;
    std::string body;
    std::string answersBefore{};  // an interim answer that must come before the last piece is sent
  };
  // The expected bodies are exact: bytes 2 to 4 of `picture`, counted from 0, are `ctu`, and a
  // HEAD request gets the headers with nothing after them.
  const std::vector<Case> cases{
      {{"GET /assets/atlas.png HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n\r\n"}, "200", "picture"},
      {{asset + "Connection: keep-alive\r\n\r\n"}, "200", "picture"},
      {{"GET http://x/assets/atlas.png HTTP/1.1\r\nHost: x\r\n\r\n"}, "200", "picture"},
      {{"\r\n" + asset + "\r\n"}, "200", "picture"},
      {{"HEAD /assets/atlas.png HTTP/1.1\r\nHost: x\r\n\r\n"}, "200", ""},
      {{asset + "Range: bytes=2-4\r\n\r\n"}, "206", "ctu"},
      {{fullHead}, "200", "picture"},
      // Only the first of two requests in one packet is answered, and the connection then ends.
      {{asset + "\r\n" + asset + "\r\n"}, "200", "picture"},
      // A head that comes in pieces, as a slow network delivers it.
      {{"GET /assets/at", "las.png HTTP/1.1\r", "\nHost: x\r\n", "\r\n"}, "200", "picture"},
      // A client that waits to hear that its body is wanted before it sends it.
      {{"POST /api/enter HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", "{}"},
       "401",
       unsigned_,
       "HTTP/1.1 100"},
  };
  for (const Case& sent : cases) {
    Connection client(host.port());
    const std::string shown = sent.pieces.front().substr(0, 60);
    for (std::size_t at = 0; at < sent.pieces.size(); ++at) {
      if (at > 0) {
        if (!sent.answersBefore.empty()) {
          // Takes the interim answer off the connection before the body is sent, so that the reply
          // read at the end begins with the final status.
          EXPECT_THAT(client.arrived(2s), StartsWith(sent.answersBefore)) << shown;
        }
        // Without a pause the system could join the pieces into one packet, and the server would
        // never see a head that is incomplete.
        std::this_thread::sleep_for(100ms);
      }
      client.send(sent.pieces[at]);
    }
    const std::string reply = client.reply();
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 " + sent.status)) << shown;
    EXPECT_THAT(reply, testing::EndsWith("\r\n\r\n" + sent.body)) << shown;
    // One answer only.
    EXPECT_EQ(reply.find("HTTP/1.1", 1), std::string::npos) << shown;
  }
}

/// A client of a socket file.
int connectTo(const fs::path& file) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts out as zeros and the last byte is never copied over, so the path stays
  // terminated. A path too long for the field would be cut short.
  file.native().copy(address.sun_path, sizeof address.sun_path - 1);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // Closing may change errno, and callers look at it to learn why the connection was refused.
    const int error = errno;
    ::close(socket);
    errno = error;
    return -1;
  }
  return socket;
}

TEST_F(HostingTest, OnASocketFileOnlyItsOwnerCanReachTheServer) {
  std::ofstream(assets / "atlas.png") << "picture";
  const fs::path file = root / "data" / "backend.socket";
  // A server that stops takes its file away; one that a killed run left is replaced.
  std::optional<LocalHost> host;
  host.emplace(config, LocalHost::Options{.assetDirectory = assets, .socketFile = file});
  host.reset();
  // Asks about the name itself and not what it might point to, so a dangling link left behind
  // would count as a file too.
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  {
    // Binding makes the file, and closing the socket does not remove it: just what a killed server
    // leaves behind.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    file.native().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
  }
  host.emplace(config, LocalHost::Options{.assetDirectory = assets, .socketFile = file});
  EXPECT_EQ(host->port(), 0);
  EXPECT_EQ(host->url(), "http://localhost");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const int owner = connectTo(file);
  ASSERT_GE(owner, 0) << std::strerror(errno);
  const std::string request = "GET /assets/atlas.png HTTP/1.1\r\nHost: localhost\r\n\r\n";
  ::send(owner, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply(4096, '\0');
  std::size_t got = 0;
  // Each piece goes behind the one before it. An end gives 0 and an error -1, and both stop the
  // loop; the error is counted as 0 so that it does not shorten the reply.
  for (ssize_t piece = 1; piece > 0; got += static_cast<std::size_t>(std::max<ssize_t>(piece, 0))) {
    piece = ::recv(owner, reply.data() + got, reply.size() - got, 0);
  }
  ::close(owner);
  EXPECT_THAT(reply.substr(0, got), AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("\r\n\r\npicture")));

  if (::geteuid() != 0) {
    std::cout << "Not run as root: no other user to try the socket file as\n";
  } else {
    // Another user, as a program of anyone else on the computer would be.
    const pid_t child = ::fork();
    if (child == 0) {
      // The group is changed first, because after giving up root the process may no longer change
      // it. The child leaves by _exit, so it does not run the destructors of its copy of the host
      // and the fixture, which would remove the files of the running test.
      const bool other = ::setgid(65534) == 0 && ::setuid(65534) == 0;
      const int socket = other ? connectTo(file) : -1;
      ::_exit(!other ? 2 : socket < 0 && errno == EACCES ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another user reached the socket file (1), or could not be (2)";
  }

  // Nothing but a socket or a link is the server's to remove.
  host.reset();
  // An ordinary file now stands where the socket should be. The start has to fail and name the
  // file, and must not clear it away like a stale socket.
  std::ofstream(file) << "the player's";
  EXPECT_THAT([&] { host.emplace(config, LocalHost::Options{.assetDirectory = assets, .socketFile = file}); },
              ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
}

TEST(ConnectionClockTest, AConnectionEndsAtItsDeadlineUnlessItIsRenewed) {
  // Index 0 is the end that the clock watches and index 1 the client's end, on which the effect is
  // seen.
  std::array<int, 2> late{};
  std::array<int, 2> renewed{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, late.data()), 0);
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, renewed.data()), 0);
  {
    server::ConnectionClock clock;
    const auto lateWatch = clock.watch(late[0], 50ms);
    const auto renewedWatch = clock.watch(renewed[0], 50ms);
    // The longest duration there is: simply added to the present time it would overflow, so the
    // clock has to take it as a deadline that never comes.
    clock.renew(renewedWatch, server::ConnectionClock::Clock::duration::max());
    char byte = 0;
    // The clock shuts the socket, which reads as its end; a clock that never did fails here, not hangs.
    constexpr std::chrono::milliseconds kPatience = 10s;
    pollfd ended{late[1], POLLIN, 0};
    EXPECT_EQ(poll(&ended, 1, static_cast<int>(kPatience.count())), 1);
    // Nothing was ever sent, so a result of 0 is the end of the stream.
    EXPECT_EQ(recv(late[1], &byte, 1, MSG_DONTWAIT), 0);
    pollfd still{renewed[1], POLLIN, 0};
    EXPECT_EQ(poll(&still, 1, 0), 0);
    // Both are forgotten, and the clock itself is gone, before the descriptors are closed below. A
    // number still watched after its closing could by then belong to another socket, which the
    // clock would shut.
    clock.forget(lateWatch);
    clock.forget(renewedWatch);
  }
  for (const int socket : {late[0], late[1], renewed[0], renewed[1]}) close(socket);
}

TEST_F(HostingTest, NoConnectionIsKeptOpenToDelayTheStop) {
  std::optional<LocalHost> host(std::in_place, config, LocalHost::Options{.assetDirectory = assets});
  httplib::Client client("127.0.0.1", host->port());
  client.set_keep_alive(true);
  const auto result = client.Get("/assets/absent.png");
  ASSERT_TRUE(result);
  // The client asks to keep the connection, and the server declines. A stop then need not wait for
  // a client that merely stays connected.
  EXPECT_EQ(result->get_header_value("Connection"), "close");
}

TEST_F(HostingTest, AGameThatStallsBetweenConnectingAndAskingIsStillAnswered) {
  const LocalHost host(config, {.assetDirectory = assets});
  const sockaddr_in address{AF_INET, htons(host.port()), {htonl(INADDR_LOOPBACK)}};
  const int game = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(connect(game, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The silence falls before the first byte, so the server must allow for a client that has
  // connected and not yet begun its request.
  std::this_thread::sleep_for(1.5s);

  const std::string_view request = "GET /assets/absent.png HTTP/1.1\r\nHost: x\r\n\r\n";
  send(game, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer(12, ' ');
  // The 12 characters are just the version and the status code. MSG_WAITALL waits for all of them,
  // however the answer is split, or for the end.
  recv(game, answer.data(), answer.size(), MSG_WAITALL);
  close(game);
  EXPECT_EQ(answer, "HTTP/1.1 404");
}

TEST_F(HostingTest, ACallThatFindsTheEngineFullWaitsForRoomAndIsAnswered) {
  const LocalHost host(config, {.assetDirectory = assets, .connections = 4});
  std::vector<std::unique_ptr<Connection>> holders;
  for (int held = 0; held < 4; ++held) {
    holders.push_back(std::make_unique<Connection>(host.port()));
    // A sound head whose body never comes keeps its place in the engine.
    holders.back()->send("POST /api/enter HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n");
  }
  // Lets the four holders take all four places before the player comes; otherwise the player could
  // slip in first and be answered at once.
  std::this_thread::sleep_for(300ms);
  Connection player(host.port());
  player.send("GET /assets/absent.png HTTP/1.1\r\nHost: x\r\n\r\n");
  // Held, neither answered nor dropped, while there is no room.
  EXPECT_FALSE(player.answered(600ms));
  EXPECT_TRUE(player.open());
  // Closes one of the four connections. A single free place must be enough for the waiting call,
  // whose request was sent long before.
  holders.front().reset();
  EXPECT_THAT(player.arrived(2s), StartsWith("HTTP/1.1 404"));
}

TEST_F(HostingTest, WithNoDescriptorLeftTheServerWaitsIdleAndThenServesThoseWhoCame) {
  const LocalHost host(config, {.assetDirectory = assets});
  const sockaddr_in address{AF_INET, htons(host.port()), {htonl(INADDR_LOOPBACK)}};
  std::vector<int> clients(8);
  // The clients' sockets are made before the limit is lowered, as they need descriptors
  // themselves.
  for (int& client : clients) client = socket(AF_INET, SOCK_STREAM, 0);
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
  // No descriptor is left for the server to take them with.
  rlimit none = usual;
  // The limit is one above the highest number allowed. New sockets get the lowest free number, so
  // those below the last client are already taken and nothing is left for accepting.
  none.rlim_cur = static_cast<rlim_t>(*std::ranges::max_element(clients)) + 1;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  for (const int client : clients) {
    // This succeeds although the server cannot accept: the system completes the connection and
    // queues it, and keeps the request until someone reads it.
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string_view request = "GET /assets/absent.png HTTP/1.1\r\nHost: x\r\n\r\n";
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
  }
  rusage before{};
  // Counts the processor time of the whole process, the server's threads included, as both run in
  // it. A server that retried without pause would burn about a second in the second slept here,
  // well over the 300 ms allowed.
  getrusage(RUSAGE_SELF, &before);
  std::this_thread::sleep_for(1s);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  // Restored before the answers are read, as only now can the server take the queued connections.
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
  const auto spent = [](const rusage& use) {
    return std::chrono::seconds(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           std::chrono::microseconds(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
  };
  EXPECT_LT(spent(after) - spent(before), 300ms);
  for (const int client : clients) {
    std::string answer(12, ' ');
    recv(client, answer.data(), answer.size(), MSG_WAITALL);
    close(client);
    EXPECT_EQ(answer, "HTTP/1.1 404");
  }
}

TEST_F(HostingTest, ABusyPortOrABrokenDatabaseGivesOneClearLine) {
  // Uses a config of its own and not the fixture's, so the second start can only stumble over the
  // port.
  const LocalHost first(TestServer::config(), {.assetDirectory = assets});
  const auto start = [this](int port) { LocalHost(config, {.assetDirectory = assets, .port = port}); };
  EXPECT_THAT([&] { start(first.port()); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("in use"), HasSubstr("choose another port, then start again"))));

  // Replaces the database by a file that SQLite cannot read as one. The start below then asks for
  // port 0, which lets the system choose a free one, so that only the database can fail.
  std::ofstream(config.databaseFile) << std::string(4096, 'x');
  EXPECT_THAT([&] { start(0); }, ThrowsMessage<std::runtime_error>(
                                     AllOf(HasSubstr("Cannot open the database"), Not(HasSubstr("\n")))));
}

TEST_F(HostingTest, TwoServersOnOneDatabaseNeverPayACardTwice) {
  Player player = newGuest();
  const auto race = [&] {
    // Each side opens the database through a server of its own, so nothing but the database itself
    // can keep the two apart.
    EvenServer own(config);
    int collected = 0;
    for (int round = 0; round < 40; ++round) {
      // A purchase may well be refused here because the rival's card is open. Only a fault, such
      // as a database that stays locked, counts as a failure.
      EXPECT_FALSE(own.ask(player.body(Message::BuyCard, {{"price", 100}})).has("app42Fault"));
      collected += own.ask(player.body(Message::CollectCard)).has("coinWon") ? 1 : 0;
    }
    return collected;
  };
  // The async policy forces a thread of its own; left to choose, the library might run the rival
  // only at get(), after this side had finished. The player's count must equal the successes of
  // both sides, at most 80.
  auto rival = std::async(std::launch::async, race);
  const int collected = race() + rival.get();
  EXPECT_EQ(player.enter()["cardsCollected"].integer(), collected);
  expectNoCoinLostOrDoubled(player.enter());
}

TEST_F(HostingTest, AServerKilledAtAnyMomentNeitherLosesNorDoublesACoin) {
  Player player = newGuest();
  // Lives of 5, 16, 27 ms and so on end the server at varied moments: nine below 100 ms, and more
  // on a machine so slow that no card has yet been collected.
  for (auto life = 5ms; life < 100ms || player.enter()["cardsCollected"].integer() == 0; life += 11ms) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(30);  // it must not outlive a test run that is itself killed
      EvenServer doomed(config);
      while (true) {
        // A card left open by the run before makes this purchase be refused, and the next call
        // then collects that card, so the game goes on from wherever it was cut off.
        doomed.ask(player.body(Message::BuyCard, {{"price", 100}}));
        doomed.ask(player.body(Message::CollectCard));
      }
    }
    std::this_thread::sleep_for(life);
    // SIGKILL cannot be caught, so the server gets no chance to finish or clean up. Waiting for
    // the child then makes sure that it is gone before the database is read again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Asks through a new server, which has to recover the database as the killed one left it, and
    // checks the sums after each kill and not just at the end.
    expectNoCoinLostOrDoubled(player.enter());
    ASSERT_LT(life, 1s) << "no card was ever collected";
  }
}

}  // namespace
}  // namespace purr::test
