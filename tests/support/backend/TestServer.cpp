/*
 * Runs an API server in memory for tests, with its clock, mail and dealing in the test's hands.
 * Requests go through `handle`, which learns the player's name from replies that carry a session
 * ID; the editing methods then change the stored account under that name. Edits made before any
 * name is known wait in a list, and the first such reply applies them and is rewritten to match.
 */
#include "support/backend/TestServer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

#include "server/GameCode.h"
#include "server/Replies.h"
#include "support/backend/ScriptedBilling.h"

namespace purr::test {
namespace {

constexpr server::Time kStartOfTime{1'700'000'000'000};

}  // namespace

// The server's clock and mail callbacks capture `this`, so the object must stay where it was
// built. `_elapsed`, `_outbox` and `_dealer` are declared before `_api`, so they exist before the
// server does and outlive it.
TestServer::TestServer(std::uint64_t seed) : _dealer(seed), _api(steeredConfig(), _dealer) {}

// Cards and bonus steps go into separate queues: steps that one card leaves unused go to the next
// bonus game that asks.
void TestServer::deal(const Cats& cats, const std::vector<BonusChoices>& bonusSteps) {
  _dealer.cards.push_back(cats);
  _dealer.steps.insert(_dealer.steps.end(), bonusSteps.begin(), bonusSteps.end());
}

Account TestServer::player() {
  return account(_playerName);
}

Account TestServer::account(const std::string& username) {
  const auto found = _api.accounts().findByName(username);
  if (!found) throw std::logic_error("The server has no account named '" + username + "'");
  return *found;
}

void TestServer::editPlayer(const std::function<void(Account&)>& change) {
  if (_playerName.empty()) {
    _earlyChanges.push_back(change);
  } else {
    editAccount(_playerName, change);
  }
}

void TestServer::editAccount(const std::string& username, const std::function<void(Account&)>& change) {
  _api.transact([&] {
    // This is a copy, so the change takes hold only through `save`; when `change` throws, nothing
    // is saved.
    Account edited = account(username);
    change(edited);
    _api.accounts().save(edited);
  });
}

void TestServer::setCoins(Coins coins) {
  editPlayer([coins](Account& player) { player.coins = coins; });
}

void TestServer::setLevel(int level, double fractionOfNext) {
  editPlayer([level, fractionOfNext](Account& player) {
    player.level = level;
    // Asked after the level is set, so the goal is that of the changed account. The cast cuts
    // fractions off: 0.5 of a goal of 25 gives 12.
    player.experience =
        static_cast<std::int64_t>(fractionOfNext * static_cast<double>(player.experienceGoal()));
  });
}

void TestServer::setAchievement(Achievement achievement, std::int64_t count) {
  editPlayer([achievement, count](Account& player) { player.progress(achievement).count = count; });
}

void TestServer::completeAchievement(Achievement achievement) {
  editPlayer([achievement](Account& player) {
    player.progress(achievement).count = player.achievementGoal(static_cast<std::size_t>(achievement));
  });
}

void TestServer::setBankCollected(server::Time ago) {
  // The clock is read when the edit runs, so a queued edit counts back from the login, not from
  // this call.
  editPlayer([this, ago](Account& player) { player.bankCollectedAt = now() - ago; });
}

void TestServer::enterTournament(int cards) {
  editPlayer([cards](Account& player) { player.tournament = {.cardsLeft = cards}; });
}

void TestServer::addUser(const std::string& username, const std::string& password, Coins coins) {
  _api.transact([&] {
    Account user = _api.accounts().create();
    user.guest = false;
    user.username = username;
    user.email = username + "@example.com";
    user.passwordHash = server::secrets::hashPassword(password, server::HashCost::Minimal);
    user.coins = coins;
    _api.accounts().save(user);
  });
}

void TestServer::expireSessions() {
  _api.transact([&] { _api.accounts().closeAllSessions(player()); });
}

void TestServer::setScore(const std::string& username, Coins value, const std::string& board) {
  _api.transact([&] { _api.scoreboards().submit(board, username, value, now()); });
}

void TestServer::seedScoreboard(int players, const std::string& board) {
  constexpr Coins kGap = 1'000;
  for (int rank = 1; rank <= players; ++rank) {
    // With three players, rank 1 scores (3 - 1 + 1) * 1,000 = 3,000 and rank 3 scores 1,000.
    setScore("player" + std::to_string(rank), (players - rank + 1) * kGap, board);
  }
}

server::Time TestServer::now() const {
  // Rounded only here, so many small advances do not add up rounding errors.
  return kStartOfTime + std::chrono::round<server::Time>(_elapsed);
}

server::ApiResponse TestServer::handle(const server::ApiRequest& request) {
  server::ApiResponse response = _api.handle(request);
  auto reply = nlohmann::json::parse(response.body);
  if (!reply.contains("sessionID")) return response;

  // The name must be set before the loop, or `editPlayer` would queue the changes again.
  // `exchange` empties the list, so a later login does not repeat them.
  _playerName = reply["username"];
  for (const auto& change : std::exchange(_earlyChanges, {})) {
    editPlayer(change);
    reply.update(server::replies::profile(player(), now()));
    response.body = reply.dump();
  }
  return response;
}

Json TestServer::ask(const Json& body) {
  return Json::parse(handle(gameRequest(body)).body).value_or(Json());
}

server::ApiRequest TestServer::signedRequest(const std::string& path, const std::string& envelope) {
  // The signature covers the path as well as the envelope, joined by a newline, so changing either
  // calls for a new one.
  return {path, kAppKey, server::secrets::sign(kSecretKey, path + '\n' + envelope), envelope};
}

server::ApiRequest TestServer::gameRequest(const Json& body) {
  return signedRequest("/code/" + std::string(server::kGameCodeName), Json::object({{"body", body}}).dump());
}

std::string TestServer::storePublicKey() {
  return ScriptedBilling(kStorePrivateKey).publicKey();
}

server::ServerConfig TestServer::config() {
  return {.appKey = kAppKey,
          .secretKey = kSecretKey,
          .storeKey = storePublicKey(),
          .hashCost = server::HashCost::Minimal};
}

server::ServerConfig TestServer::steeredConfig() {
  server::ServerConfig steered = config();
  steered.clock = [this] { return now(); };
  steered.sendMail = [this](const std::string& mail) { _outbox.push_back(mail); };
  return steered;
}

}  // namespace purr::test
