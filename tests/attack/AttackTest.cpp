// Every local program can reach the backend. This plays a crowd of hostile ones against the stand-alone
// server while a player plays, and holds the server to what a player needs.
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <thread>

#include "BuildSettings.h"
#include "server/GameCode.h"
#include "server/OlderBoard.h"
#include "server/Player.h"
#include "server/Secrets.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kTricklers = 2'000;
constexpr int kSilentDownloads = 500;
constexpr int kFloodsPerPath = 4;
constexpr int kGuessers = 250;
/// The guessers share these accounts, so that each is hashed until its wrong passwords make it wait.
constexpr int kGuessedAccounts = 40;
constexpr int kRankers = 64;
constexpr int kBoardEntries = 1'000'000;
/// Calls that declare a full body and send all of it but its last byte.
constexpr int kSlowBodies = 6'000;
constexpr std::size_t kSlowBodyBytes = 16'000;
constexpr auto kAttackTime = 20s;
constexpr auto kWorstCard = 250ms;
constexpr long kMostServerKiB = 150 * 1024;
constexpr long kMostGrowthKiB = 50 * 1024;
/// The guessers keep the one password hash busy, and while it runs it holds this much of its own.
constexpr long kHashKiB = 64 * 1024;
constexpr int kGrowthReadings = 10;
constexpr auto kGrowthReadingGap = 100ms;
constexpr std::size_t kLargestAsset = 4'500'000;
constexpr double kPrice = 100;
constexpr int kSpaces = 5;

/// The stand-alone server in a process of its own, stopped when this goes.
class ServerProcess {
 public:
  ServerProcess(const fs::path& data, const fs::path& assets) {
    const int port = freePort();
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    _pid = fork();
    if (_pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // it must not outlive a test run that is itself killed
      // Built beside the tests without the sanitizers, so that its memory is what a player's would be.
      const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "purrvana-server-plain";
      const std::string portText = std::to_string(port);
      execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data", data.c_str(), "--assets",
            assets.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    std::string said(256, '\0');
    said.resize(std::max<ssize_t>(0, read(out[0], said.data(), said.size())));
    close(out[0]);
    EXPECT_THAT(said, testing::HasSubstr("Serving"));
    _port = port;
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }

  [[nodiscard]] int port() const { return _port; }
  [[nodiscard]] bool alive() const { return waitpid(_pid, nullptr, WNOHANG) == 0; }
  /// A line of /proc's status, such as "VmRSS", in KiB.
  [[nodiscard]] long memory(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
  }

 private:
  static int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(probe);
    return ntohs(address.sin_port);
  }

  pid_t _pid = -1;
  int _port = 0;
};

/// Connections that misbehave, all worked by one thread: headers or bodies that trickle or never end,
/// downloads that read nothing, and calls sent again as soon as they are answered.
class Crowd {
 public:
  enum class Kind { Trickle, Silent, Flood, Repeat };

  explicit Crowd(int port) : _port(port) {}
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  ~Crowd() {
    for (const Peer& peer : _peers) close(peer.socket);
  }

  /// How many repeated calls were answered.
  [[nodiscard]] std::size_t repeats() const { return _repeats; }

  void add(Kind kind, std::string opening, std::string filler = {}) {
    _peers.push_back({-1, kind, std::move(opening), std::move(filler)});
    reopen(_peers.back());
  }

  /// Until `stop`: tricklers send a byte a second, floods as fast as the server takes them, and repeaters
  /// their call again once the last is answered.
  void work(const std::atomic<bool>& stop) {
    auto nextTrickle = Clock::now();
    std::vector<pollfd> ready;
    while (!stop) {
      const bool trickle = Clock::now() >= nextTrickle;
      if (trickle) nextTrickle += 1s;
      ready.clear();
      for (Peer& peer : _peers) {
        if (peer.kind == Kind::Flood) ready.push_back({peer.socket, POLLOUT, 0});
        if (peer.kind == Kind::Repeat) ready.push_back({peer.socket, POLLIN, 0});
        if (peer.kind == Kind::Trickle && trickle && !sent(peer, "a")) reopen(peer);
      }
      poll(ready.data(), ready.size(), 20);
      std::size_t polled = 0;
      for (Peer& peer : _peers) {
        if (peer.kind != Kind::Flood && peer.kind != Kind::Repeat) continue;
        const short events = ready[polled++].revents;
        const bool ended =
            (events & (POLLERR | POLLHUP)) != 0 ||
            (peer.kind == Kind::Flood && (events & POLLOUT) != 0 && !sent(peer, peer.filler)) ||
            (peer.kind == Kind::Repeat && (events & POLLIN) != 0 && drained(peer));
        if (ended && peer.kind == Kind::Repeat) ++_repeats;
        if (ended) reopen(peer);
      }
    }
  }

 private:
  struct Peer {
    int socket;
    Kind kind;
    std::string opening;
    std::string filler;
  };

  static bool sent(const Peer& peer, std::string_view bytes) {
    return send(peer.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0 || errno == EAGAIN;
  }

  /// Reads what has come; true once the server has closed the connection.
  static bool drained(const Peer& peer) {
    std::array<char, 4096> piece{};
    ssize_t got = 0;
    while ((got = recv(peer.socket, piece.data(), piece.size(), MSG_DONTWAIT)) > 0) {
    }
    return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  }

  void reopen(Peer& peer) const {
    if (peer.socket >= 0) close(peer.socket);
    peer.socket = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(_port), {htonl(INADDR_LOOPBACK)}};
    // A refused one fails its sends, and is opened again.
    static_cast<void>(connect(peer.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    static_cast<void>(sent(peer, peer.opening));
  }

  int _port;
  std::vector<Peer> _peers;
  std::size_t _repeats = 0;
};

const std::string kCallPath = "/code/" + std::string(server::kGameCodeName);

std::string signatureOf(const std::string& envelope, const std::string& path = kCallPath) {
  return server::secrets::sign(std::string(build::kSecretKey), path + '\n' + envelope);
}

/// The whole HTTP request of a call, signed as the game does, with its envelope as written.
std::string signedCall(const std::string& envelope, const std::string& path = kCallPath) {
  return fmt::format(
      "POST /api{} HTTP/1.1\r\nHost: x\r\nX-App-Key: {}\r\nX-Signature: {}\r\nContent-Length: {}\r\n\r\n{}",
      path, build::kAppKey, signatureOf(envelope, path), envelope.size(), envelope);
}

std::string signedCall(const Json& body, const std::string& path = kCallPath) {
  return signedCall(Json::object({{"body", body}}).dump(), path);
}

/// A data folder whose one board holds `kBoardEntries` players, as years of guests would leave it.
void fillBoard(const fs::path& data) {
  fs::create_directories(data);
  fs::permissions(data, fs::perms::owner_all);
  makeOlderBoard(data / "backend.sqlite", kBoardEntries);
}

/// Signs as the game does, so that it speaks to the stand-alone server.
Player::Ask gameOver(int port, std::chrono::milliseconds* took = nullptr) {
  return [port, took](const Json& body) {
    const std::string& path = kCallPath;
    const std::string envelope = Json::object({{"body", body}}).dump();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30s);
    const auto start = Clock::now();
    const auto result = client.Post(
        "/api" + path, {{"X-App-Key", std::string(build::kAppKey)}, {"X-Signature", signatureOf(envelope)}},
        envelope, "application/json");
    if (took != nullptr) *took += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return result ? Json::parse(result->body).value_or(Json()) : Json();
  };
}

TEST(AttackTest, APlayerIsServedQuicklyWhateverOtherProgramsSend) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  ASSERT_GT(files.rlim_cur, 2 * (kTricklers + kSilentDownloads + kGuessers + kRankers + kSlowBodies))
      << "too few descriptors";

  const fs::path root = fs::temp_directory_path() / ("purrvana-attack-" + server::secrets::randomToken(8));
  fs::create_directories(root / "assets");
  std::ofstream(root / "assets" / "icon.png") << "icon";
  std::ofstream(root / "assets" / "atlas.png").close();
  fs::resize_file(root / "assets" / "atlas.png", kLargestAsset);
  fillBoard(root / "data");
  std::optional<ServerProcess> server(std::in_place, root / "data", root / "assets");
  const int port = server->port();

  Player victim(gameOver(port));
  victim.registerAs("tom", "whiskers");
  for (int account = 0; account < kGuessedAccounts; ++account)
    Player(gameOver(port)).registerAs(fmt::format("cat{}", account));
  Player guest(gameOver(port));
  const long before = server->memory("VmRSS");

  std::atomic<bool> stop = false;
  Crowd crowd(port);
  for (int i = 0; i < kTricklers; ++i) {
    crowd.add(Crowd::Kind::Trickle,
              i % 2 == 0 ? "GET /assets/icon.png HTTP/1.1\r\nHost: x\r\nX-Slow: "
                         : "POST /api/scoreboard/top HTTP/1.1\r\nHost: x\r\nContent-Length: 900\r\n\r\n");
  }
  for (int i = 0; i < kSilentDownloads; ++i)
    crowd.add(Crowd::Kind::Silent, "GET /assets/atlas.png HTTP/1.1\r\nHost: x\r\n\r\n");
  const std::string line(1000, 'h');
  const std::string chunk = fmt::format("4000\r\n{}\r\n", std::string(0x4000, 'c'));
  for (const char* request : {"POST /x", "PUT /api/code/x", "POST /assets/atlas.png",
                              "POST /api/scoreboard/top", "GET /assets/icon.png"}) {
    for (int i = 0; i < kFloodsPerPath; ++i) {
      crowd.add(Crowd::Kind::Flood,
                fmt::format("{} HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", request), chunk);
      crowd.add(Crowd::Kind::Flood, fmt::format("{} HTTP/1.1\r\nHost: x\r\n", request),
                "X-Flood: " + line + "\r\n");
    }
  }
  for (int i = 0; i < kGuessers; ++i) {
    Json guess = victim.body(Message::Authenticate);
    guess.set("username", fmt::format("cat{}", i % kGuessedAccounts));
    guess.set("password", fmt::format("guess{}", i));
    std::string envelope = Json::object({{"body", guess}}).dump();
    // Half spell the key with an escape, which parses to the same key.
    if (i % 2 == 1) envelope.replace(envelope.find("\"password\""), 10, R"("pass\u0077ord")");
    crowd.add(Crowd::Kind::Repeat, signedCall(envelope));
  }
  for (int i = 0; i < kRankers; ++i) {
    const Json rank =
        Json::object({{"board", "alltime0"}, {"userName", fmt::format("player{}", kBoardEntries - i)}});
    crowd.add(Crowd::Kind::Repeat, signedCall(rank, "/scoreboard/ranking"));
  }
  const std::string slowBody = fmt::format("POST /api{} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}",
                                           kCallPath, kSlowBodyBytes, std::string(kSlowBodyBytes - 1, 'b'));
  for (int i = 0; i < kSlowBodies; ++i) crowd.add(Crowd::Kind::Silent, slowBody);
  std::thread crowdThread([&] { crowd.work(stop); });
  // The player plays card after card; each card is its buy, its collection and one asset.
  std::vector<std::chrono::milliseconds> cards;
  std::vector<std::chrono::milliseconds> guestLogins;
  double coin = victim.enter()["coin"].number();
  httplib::Client assets("127.0.0.1", port);
  assets.set_read_timeout(30s);
  const auto end = Clock::now() + kAttackTime;
  // A quick server deals enough cards to spend a guest's coins before the time is up.
  while (Clock::now() < end && coin >= kPrice && !testing::Test::HasFailure()) {
    std::chrono::milliseconds took{};
    Player player(gameOver(port, &took));
    player.login = victim.login;
    took = {};
    const Json bought = player.buy(kPrice);
    Json collected = player.collect();
    if (!collected.has("coinWon")) {
      // A bonus game is the player's own time, and is not counted.
      const auto counted = took;
      for (int space = 0; space < kSpaces; ++space) player.playBonus(space);
      took = counted;
      collected = player.collect();
    }
    const auto start = Clock::now();
    const auto icon = assets.Get("/assets/icon.png");
    cards.push_back(took + std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
    EXPECT_TRUE(icon && icon->body == "icon");
    // A guest's silent login, among the player's calls.
    const auto loginStart = Clock::now();
    const Json relogin = guest.authenticate(guest.login["username"], guest.login["passwordGuest"]);
    guestLogins.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - loginStart));
    EXPECT_TRUE(relogin.has("sessionID")) << relogin.dump();
    EXPECT_EQ(bought["coin"].number(), coin - kPrice) << bought.dump();
    EXPECT_TRUE(collected.has("coinWon")) << collected.dump();
    coin = collected["coin"].number();
  }
  const long peak = server->memory("VmHWM");
  // The least of a few readings while the crowd goes on: the one hash comes and goes between guesses, and a
  // single reading would hold it or not by chance.
  long during = server->memory("VmRSS");
  for (int reading = 1; reading < kGrowthReadings; ++reading) {
    std::this_thread::sleep_for(kGrowthReadingGap);
    during = std::min(during, server->memory("VmRSS"));
  }
  stop = true;
  crowdThread.join();

  std::ranges::sort(cards);
  std::ranges::sort(guestLogins);
  const auto p99 = cards.at(cards.size() * 99 / 100);
  const auto loginP99 = guestLogins.at(guestLogins.size() * 99 / 100);
  fmt::print(
      "{} cards, p99 {} ms, median {} ms; guest logins p99 {} ms, median {} ms; {} guesses and ranks "
      "answered; "
      "server {} KiB before, {} KiB at the end, {} KiB at peak\n",
      cards.size(), p99.count(), cards[cards.size() / 2].count(), loginP99.count(),
      guestLogins[guestLogins.size() / 2].count(), crowd.repeats(), before, during, peak);
  EXPECT_LT(p99, kWorstCard);
  EXPECT_LT(loginP99, kWorstCard);
  EXPECT_LT(peak, kMostServerKiB);
  EXPECT_LT(during - before, kMostGrowthKiB + kHashKiB);
  EXPECT_TRUE(server->alive());

  // Nothing was lost or doubled: what the player last saw is what is stored.
  EXPECT_EQ(victim.enter()["coin"].number(), coin);
  server.reset();
  fs::remove_all(root);
}

}  // namespace
}  // namespace purr::test
