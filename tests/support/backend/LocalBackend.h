#pragma once

#include <filesystem>
#include <list>

#include "platform/backend/BackendConfig.h"
#include "platform/core/Owner.h"
#include "platform/net/Transport.h"
#include "support/backend/Rule.h"
#include "support/backend/TestServer.h"

namespace purr::test {

/// A game request as the client sent it.
struct GameRequest {
  Message msg;
  Json body;
};

/// The network of a test: the real server and an asset folder, answering on the running app's virtual time.
/// It outlives restarts of the app, and the server's clock runs while the app does.
class LocalBackend final : public TestServer, public Transport {
 public:
  static constexpr const char* kApiUrl = "http://backend.test/api";
  static constexpr const char* kAssetUrl = "http://backend.test/assets";

  explicit LocalBackend(std::filesystem::path assetDirectory = {}, std::uint64_t seed = 1);

  /// What a client needs to reach this backend.
  [[nodiscard]] static BackendConfig clientConfig() { return {kApiUrl, kAppKey, kSecretKey}; }

  void send(HttpRequest request, Lifetime owner, Done done) override;

  /// A rule for the next game request of that kind. Rules for the same request take turns, oldest first.
  Rule& next(Message msg);
  /// A rule for all game requests of that kind from now on.
  Rule& every(Message msg) { return next(msg).times(Rule::kForEver); }
  /// A rule for all requests whose address contains `part`: `at("login.svg").missing()`,
  /// `at("/scoreboard/")`.
  Rule& at(std::string part);

  /// The game requests sent so far, oldest first, whether or not they reached the server.
  [[nodiscard]] const std::vector<GameRequest>& requests() const { return _requests; }
  [[nodiscard]] std::vector<Message> messages() const;
  [[nodiscard]] int count(Message msg) const;
  /// The body of the latest request of that kind, or null.
  [[nodiscard]] Json lastBody(Message msg) const;
  /// Every address asked for so far.
  [[nodiscard]] const std::vector<std::string>& addresses() const { return _addresses; }
  /// The asset addresses that have no file, leaving out those that a rule answered.
  [[nodiscard]] const std::vector<std::string>& missingAssets() const { return _missingAssets; }
  /// Forgets the requests and the addresses.
  void clearLog();
  /// Forgets every rule: all requests are served as they come.
  void clearRules() { _filters.clear(); }

  /// How long an answer takes when no rule delays it; at least one frame.
  Seconds latency{0};

 private:
  struct Filter {
    std::optional<Message> msg;
    std::string addressPart;
    Rule rule;
  };

  void followAppClock();
  [[nodiscard]] std::optional<Message> record(const HttpRequest& request);
  [[nodiscard]] Rule* takeRule(const std::string& url, std::optional<Message> msg);
  [[nodiscard]] HttpResponse serve(const HttpRequest& request);
  [[nodiscard]] HttpResponse serveAsset(const std::string& url);

  std::filesystem::path _assetDirectory;
  std::list<Filter> _filters;
  std::vector<GameRequest> _requests;
  std::vector<std::string> _addresses;
  std::vector<std::string> _missingAssets;
  Lifetime _run;
  Owner _clock;
};

}  // namespace purr::test
