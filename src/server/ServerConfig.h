#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "server/Account.h"
#include "server/Secrets.h"

namespace purr::server {

[[nodiscard]] inline Time systemTime() {
  return std::chrono::duration_cast<Time>(std::chrono::system_clock::now().time_since_epoch());
}

/// What the server is handed from outside.
struct ServerConfig {
  std::string appKey;
  std::string secretKey;
  /// The store's Ed25519 public key, in hexadecimal: purchase receipts must be signed by it.
  std::string storeKey;
  /// Empty keeps the accounts in memory.
  std::filesystem::path databaseFile{};
  /// Delivers one mail, or throws. Without it no password can be reset.
  std::function<void(const std::string& mail)> sendMail{};
  std::function<Time()> clock = systemTime;
  HashCost hashCost = HashCost::Interactive;

  /// Keeps the database and the mail outbox in `directory`, making it owner-only if it is missing.
  void keepDataIn(const std::filesystem::path& directory);
};

}  // namespace purr::server
