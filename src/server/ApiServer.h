#pragma once

#include <functional>
#include <string>

#include "server/AccountStore.h"
#include "server/Dealer.h"
#include "server/PasswordGuard.h"
#include "server/Scoreboards.h"
#include "server/ServerConfig.h"

namespace purr::server {

struct ApiRequest {
  /// The path below the API's address, such as "/scoreboard/top".
  std::string path;
  std::string appKey;
  std::string signature;
  std::string body;
};

struct ApiResponse {
  int status = 0;
  std::string body;
};

/// The whole backend, with no network: a signed request goes in and a JSON response comes out.
class ApiServer {
 public:
  static constexpr const char* kAppKeyHeader = "X-App-Key";
  static constexpr const char* kSignatureHeader = "X-Signature";
  static constexpr std::size_t kMaxBodyBytes = 16 * 1024;

  /// Throws one clear line when the database cannot be opened. The dealer must outlive the server.
  ApiServer(ServerConfig config, Dealer& dealer);

  /// The answer to a request whose body is larger than `kMaxBodyBytes`.
  [[nodiscard]] static ApiResponse tooLarge();
  /// A refusal of the whole request, as the backend's fault report of `text`.
  [[nodiscard]] static ApiResponse refused(int status, std::string_view text);

  /// Answers a request. It never throws, and any thread may call it: one that hashes a password does so
  /// outside the database's transactions, and a scoreboard read waits for none of them.
  [[nodiscard]] ApiResponse handle(const ApiRequest& request);

  /// The stores themselves, for use while no other thread is being answered; they write only inside
  /// `transact`.
  [[nodiscard]] AccountStore& accounts() { return _accounts; }
  [[nodiscard]] Scoreboards& scoreboards() { return _scoreboards; }
  void transact(const std::function<void()>& work) { _database.transact(work); }

 private:
  [[nodiscard]] bool isSigned(const ApiRequest& request) const;

  ServerConfig _config;
  Dealer& _dealer;
  Database _database;
  PasswordGuard _passwords;
  AccountStore _accounts{_database};
  Scoreboards _scoreboards{_database};
};

}  // namespace purr::server
