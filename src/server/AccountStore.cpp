#include "server/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unicode/uvernum.h>

#include "server/Secrets.h"
#include "server/Username.h"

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
/// Changes whenever the look-alike keys are made differently, or the Unicode data that make them may have.
constexpr const char* kKeyVersion = "5, icu " U_ICU_VERSION;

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

/// The look-alike keys are this store's own columns beside the accounts, which a new database lacks.
void addKeyColumns(SQLite::Database& sql) {
  for (const char* column : {"lookalike", "lookalike_written"}) {
    SQLite::Statement has(sql, "SELECT COUNT(*) FROM pragma_table_info('accounts') WHERE name = ?");
    SQLite::bind(has, column);
    if (has.executeStep() && has.getColumn(0).getInt() == 0) {
      sql.exec(fmt::format("ALTER TABLE accounts ADD COLUMN {} TEXT", column));
    }
    sql.exec(fmt::format("CREATE INDEX IF NOT EXISTS accounts_{0} ON accounts ({0})", column));
  }
}

/// Keys every registered name anew when the keys are made differently than when they were stored, so that a
/// name taken before still keeps look-alikes out.
void keyNamesByTodaysRule(SQLite::Database& sql) {
  sql.exec("CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  SQLite::Statement version(sql, "SELECT value FROM facts WHERE name = 'lookalike'");
  if (version.executeStep() && version.getColumn(0).getString() == kKeyVersion) return;

  SQLite::Statement names(sql,
                          "SELECT id, username FROM accounts WHERE json_extract(document, '$.guest') = 0");
  SQLite::Statement update(sql, "UPDATE accounts SET lookalike = ?, lookalike_written = ? WHERE id = ?");
  while (names.executeStep()) {
    const auto keys = usernames::lookAlikeKeys(names.getColumn(1).getString());
    SQLite::bind(update, keys.folded, keys.asWritten, names.getColumn(0).getInt64());
    update.exec();
    update.reset();
  }
  SQLite::Statement record(sql, "INSERT OR REPLACE INTO facts VALUES ('lookalike', ?)");
  SQLite::bind(record, kKeyVersion);
  record.exec();
}

}  // namespace

AccountStore::AccountStore(Database& database) : _database(database) {
  _database.transact([this] {
    addKeyColumns(_database.sql());
    keyNamesByTodaysRule(_database.sql());
  });
}

Account AccountStore::create() {
  _database.sql().exec("INSERT INTO accounts DEFAULT VALUES");
  Account account;
  account.id = _database.sql().getLastInsertRowid();
  account.username = account.guestName();
  save(account);
  return account;
}

void AccountStore::save(const Account& account) {
  const std::string document = toDocument(account);
  SQLite::Statement same(_database.sql(),
                         "UPDATE accounts SET document = ? WHERE id = ? AND username IS ? COLLATE BINARY");
  SQLite::bind(same, document, account.id, account.username);
  if (same.exec() == 1) return;

  // Only a new name needs the Unicode data, and a guest's none at all: every guest name is reserved.
  SQLite::Statement rename(
      _database.sql(),
      "UPDATE accounts SET username = ?, lookalike = ?, lookalike_written = ?, document = ? WHERE id = ?");
  rename.bind(1, account.username);
  if (!account.guest) {
    const auto keys = usernames::lookAlikeKeys(account.username);
    rename.bind(2, keys.folded);
    rename.bind(3, keys.asWritten);
  }
  rename.bind(4, document);
  rename.bind(5, account.id);
  rename.exec();
}

std::optional<Account> AccountStore::findByName(const std::string& username) {
  std::optional<Account> found;
  // Outside a transaction, a look-up for a login waits for no one.
  _database.read([&](SQLite::Database& sql) {
    // The name as it stands needs no Unicode data, which a guest logging in again then never loads.
    SQLite::Statement exact(sql, "SELECT document FROM accounts WHERE username = ?");
    SQLite::bind(exact, username);
    if ((found = readAccount(exact))) return;

    // Names taken before the keys were made as they are now may look alike; the one spelt like the name asked
    // for is meant, then one that differs from it only in case.
    // An empty key, as that of no name, is no account's.
    const auto keys = usernames::lookAlikeKeys(username);
    SQLite::Statement query(sql,
                            "SELECT document FROM accounts WHERE (lookalike = ?1 AND ?1 <> '') OR "
                            "(lookalike_written = ?2 AND ?2 <> '') "
                            "ORDER BY username = ?3 DESC, lookalike = ?1 DESC, id LIMIT 1");
    SQLite::bind(query, keys.folded, keys.asWritten, username);
    found = readAccount(query);
  });
  return found;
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
