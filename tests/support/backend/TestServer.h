#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "protocol/Message.h"
#include "server/ApiServer.h"
#include "support/backend/ScriptedDealer.h"

namespace purr::test {

using protocol::Message;
using server::Account;
using server::rules::Achievement;

/// The real server, in memory and on a clock of its own, with a test's hands on its dealer and its data.
/// "The player" is the account that last logged in or was created.
class TestServer {
 public:
  static constexpr const char* kAppKey = "test-app-key";
  static constexpr const char* kSecretKey = "test-secret-key";
  /// The stand-in store's own key, which signs the receipts; the server holds only `storePublicKey()`.
  static constexpr const char* kStorePrivateKey = "test-store-key";
  [[nodiscard]] static std::string storePublicKey();

  explicit TestServer(std::uint64_t seed = 1);

  /// Queues the next card, middle space first: `deal({Cat::Galactic, Cat::Tabby}, {planetStep(),
  /// coinStep(500)})`. Spaces left out are empty. Bonus steps are used in the order in which the client asks
  /// for them.
  void deal(const Cats& cats, const std::vector<BonusChoices>& bonusSteps = {});

  /// A copy of the player's account, or of the named one, as the server holds it.
  [[nodiscard]] Account player();
  [[nodiscard]] Account account(const std::string& username);
  [[nodiscard]] bool hasAccount(const std::string& username) {
    return _api.accounts().findByName(username).has_value();
  }
  [[nodiscard]] Coins coins() { return player().coins; }

  /// Changes the player's account. Before there is a player, it changes the first one before the client
  /// hears of it; later the client learns of it only with an answer that carries the value.
  void editPlayer(const std::function<void(Account&)>& change);
  void editAccount(const std::string& username, const std::function<void(Account&)>& change);
  /// Shorthands for `editPlayer`.
  void setCoins(Coins coins);
  void setLevel(int level, double fractionOfNext = 0);
  void setAchievement(Achievement achievement, std::int64_t count);
  void completeAchievement(Achievement achievement);
  void setBankCollected(server::Time ago);
  void enterTournament(int cards = server::rules::kTournamentCards);

  /// Registers someone who is not playing now, for a test to log in as.
  void addUser(const std::string& username, const std::string& password,
               Coins coins = server::rules::kStartingCoins);
  /// Ends all of the player's sessions.
  void expireSessions();
  void setScore(const std::string& username, Coins value, const std::string& board = "alltime0");
  /// Fills a board with "player1" (the best) to "playerN", who scores 1,000; each rank is 1,000 apart.
  void seedScoreboard(int players, const std::string& board = "alltime0");

  void advanceClock(std::chrono::duration<double> time) { _elapsed += time; }
  [[nodiscard]] server::Time now() const;
  /// The mails sent so far.
  [[nodiscard]] const std::vector<std::string>& outbox() const { return _outbox; }

  /// The server's response to a request as it comes off the wire.
  [[nodiscard]] server::ApiResponse handle(const server::ApiRequest& request);
  /// The reply to a game request with this body, sent with no client in between.
  Json ask(const Json& body);

  /// A correctly signed request with this envelope.
  [[nodiscard]] static server::ApiRequest signedRequest(const std::string& path, const std::string& envelope);
  [[nodiscard]] static server::ApiRequest gameRequest(const Json& body);
  /// The keys above, cheap password hashes and no files.
  [[nodiscard]] static server::ServerConfig config();

 private:
  [[nodiscard]] server::ServerConfig steeredConfig();

  std::chrono::duration<double> _elapsed{0};
  std::vector<std::string> _outbox;
  ScriptedDealer _dealer;
  server::ApiServer _api;
  std::string _playerName;
  std::vector<std::function<void(Account&)>> _earlyChanges;
};

}  // namespace purr::test
