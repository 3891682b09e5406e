#include "server/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <nlohmann/json.hpp>

#include "server/Secrets.h"

namespace purr::server {

// An account is stored as one JSON document, so these names are the file format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BonusStep, choices, pick)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Card, price, cats, bonusSteps)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AchievementProgress, count, collected)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TournamentRun, cardsLeft, coinsWon)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, username, passwordHash, email, displayName, guest, coins,
                                   level, experience, cardsCollected, coinsWon, catsDiscovered,
                                   promotionsTaken, starterBought, achievements, bankLevel, tournament)

namespace {

constexpr std::size_t kSessionBytes = 24;

std::string toDocument(const Account& account) {
  nlohmann::json document = account;
  document["bankCollectedAt"] = account.bankCollectedAt.count();
  if (account.card) document["card"] = *account.card;
  return document.dump();
}

std::optional<Account> readAccount(SQLite::Statement& query) {
  if (!query.executeStep()) return std::nullopt;
  const auto document = nlohmann::json::parse(query.getColumn(0).getString());
  auto account = document.get<Account>();
  account.bankCollectedAt = Time(document.at("bankCollectedAt").get<Time::rep>());
  if (document.contains("card")) account.card = document["card"].get<Card>();
  return account;
}

}  // namespace

Account AccountStore::create() {
  _database.sql().exec("INSERT INTO accounts DEFAULT VALUES");
  Account account;
  account.id = _database.sql().getLastInsertRowid();
  account.username = account.guestName();
  save(account);
  return account;
}

void AccountStore::save(const Account& account) {
  SQLite::Statement update(_database.sql(), "UPDATE accounts SET username = ?, document = ? WHERE id = ?");
  SQLite::bind(update, account.username, toDocument(account), account.id);
  update.exec();
}

std::optional<Account> AccountStore::findByName(const std::string& username) {
  SQLite::Statement query(_database.sql(), "SELECT document FROM accounts WHERE username = ?");
  SQLite::bind(query, username);
  return readAccount(query);
}

std::optional<Account> AccountStore::findBySession(const std::string& sessionId) {
  SQLite::Statement query(_database.sql(),
                          "SELECT document FROM sessions JOIN accounts ON id = account WHERE hash = ?");
  SQLite::bind(query, secrets::hashToken(sessionId));
  return readAccount(query);
}

std::string AccountStore::openSession(const Account& account) {
  std::string sessionId = secrets::randomToken(kSessionBytes);
  SQLite::Statement insert(_database.sql(), "INSERT INTO sessions VALUES (?, ?)");
  SQLite::bind(insert, secrets::hashToken(sessionId), account.id);
  insert.exec();
  return sessionId;
}

void AccountStore::closeSession(const std::string& sessionId) {
  SQLite::Statement remove(_database.sql(), "DELETE FROM sessions WHERE hash = ?");
  SQLite::bind(remove, secrets::hashToken(sessionId));
  remove.exec();
}

void AccountStore::closeAllSessions(const Account& account, const std::string& kept) {
  SQLite::Statement remove(_database.sql(), "DELETE FROM sessions WHERE account = ? AND hash != ?");
  SQLite::bind(remove, account.id, kept.empty() ? std::string() : secrets::hashToken(kept));
  remove.exec();
}

bool AccountStore::claimPurchase(const std::string& token, const Account& account) {
  SQLite::Statement insert(_database.sql(), "INSERT OR IGNORE INTO purchases VALUES (?, ?)");
  SQLite::bind(insert, token, account.id);
  return insert.exec() == 1;
}

}  // namespace purr::server
