#pragma once

#include <optional>
#include <string>

#include "server/Account.h"
#include "server/Database.h"

namespace purr::server {

/// The accounts, their sessions and the purchases credited to them.
class AccountStore {
 public:
  /// Keys the names anew if the look-alike keys are made differently than when they were stored.
  explicit AccountStore(Database& database);

  /// A new guest account, already saved, that no password opens yet.
  [[nodiscard]] Account create();
  void save(const Account& account);
  /// The account with that user name or one that a reader cannot tell from it, the same spelling first.
  [[nodiscard]] std::optional<Account> findByName(const std::string& username);
  [[nodiscard]] std::optional<Account> findBySession(const std::string& sessionId);

  /// The id of a new session. Only its hash is kept.
  [[nodiscard]] std::string openSession(const Account& account);
  void closeSession(const std::string& sessionId);
  /// Closes every session of the account, or every one but `kept`.
  void closeAllSessions(const Account& account, const std::string& kept = {});

  /// True the first time that a purchase token is seen, and never again.
  [[nodiscard]] bool claimPurchase(const std::string& token, const Account& account);

 private:
  Database& _database;
};

}  // namespace purr::server
