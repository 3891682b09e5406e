/*
 * Stands in for the network by answering each request inside the process. `send` first ties the
 * server's clock to the running app, then logs the request and looks for a rule that claims it.
 * The answer comes from that rule or from `serve`, may be altered, and is delivered through the
 * app's scheduler. Rules and logs belong to this object, so they carry over when the app is
 * restarted.
 */
#include "support/backend/LocalBackend.h"

#include <algorithm>
#include <map>

#include "platform/core/Context.h"
#include "server/AssetFolder.h"
#include "server/GameCode.h"

namespace purr::test {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

// Names must match in case as well; a header that is absent gives an empty string.
std::string header(const HttpRequest& request, std::string_view name) {
  for (const auto& [key, value] : request.headers) {
    if (key == name) return value;
  }
  return {};
}

}  // namespace

LocalBackend::LocalBackend(std::filesystem::path assetDirectory, std::uint64_t seed)
    : TestServer(seed), _assetDirectory(std::move(assetDirectory)) {}

void LocalBackend::send(HttpRequest request, Lifetime owner, Done done) {
  followAppClock();
  // A default rule changes nothing, so the code below needs no case for a request that no rule
  // claims.
  Rule untouched;
  Rule* const taken = takeRule(request.url, record(request));
  Rule& rule = taken ? *taken : untouched;

  // The server acts here, before any delay or hold, which affect only the answer.
  HttpResponse response = rule._instead ? *rule._instead : serve(request);
  if (rule._alter) rule._alter(response);
  Callback arrive = [response = std::move(response), done = std::move(done)]() mutable {
    done(std::move(response));
  };
  // The delay starts when this runs, not when the request was sent: an answer with a 2 s delay
  // that is released after 5 s arrives at 7 s. The captured run drops an answer whose app has
  // ended meanwhile, rather than hand it to the next app.
  Callback depart = [run = _run, owner = std::move(owner), delay = rule._delay.value_or(latency),
                     arrive = std::move(arrive)]() mutable {
    if (run.alive()) Context::current().scheduler().after(owner, delay, std::move(arrive));
  };
  if (rule._holding) {
    rule._held.push_back(std::move(depart));
  } else {
    depart();
  }
}

// The list keeps the returned reference valid while more rules are added; `clearRules` ends it.
Rule& LocalBackend::next(Message msg) {
  return _filters.emplace_back(Filter{msg, "", {}}).rule;
}

Rule& LocalBackend::at(std::string part) {
  return _filters.emplace_back(Filter{std::nullopt, std::move(part), {}}).rule.times(Rule::kForEver);
}

std::vector<Message> LocalBackend::messages() const {
  std::vector<Message> sent(_requests.size());
  std::ranges::transform(_requests, sent.begin(), &GameRequest::msg);
  return sent;
}

int LocalBackend::count(Message msg) const {
  return static_cast<int>(std::ranges::count(_requests, msg, &GameRequest::msg));
}

Json LocalBackend::lastBody(Message msg) const {
  const auto found = std::ranges::find(_requests.rbegin(), _requests.rend(), msg, &GameRequest::msg);
  return found == _requests.rend() ? Json() : found->body;
}

void LocalBackend::clearLog() {
  _requests.clear();
  _addresses.clear();
}

// Does its work once for each run of the app. What the new app's clock already shows is added
// first, so 3 s before the first request also pass on the server; from then on each frame adds its
// own time.
void LocalBackend::followAppClock() {
  if (_run.alive()) return;
  _run = appOwner();
  advanceClock(Context::current().scheduler().now());
  _clock.eachFrame([this](Seconds passed) { advanceClock(passed); });
}

// Logs every address, but only game requests yield a message. Without one, `takeRule` can match by
// address alone.
std::optional<Message> LocalBackend::record(const HttpRequest& request) {
  _addresses.push_back(request.url);
  if (!request.url.ends_with(server::kGameCodeName)) return std::nullopt;
  const Json body = Json::parse(request.body.value_or("")).value_or(Json())["body"];
  _requests.push_back({static_cast<Message>(body["msg"].integer()), body});
  return _requests.back().msg;
}

// The oldest matching rule with uses left wins, and no other applies. Spent rules stay in the list
// and are skipped: after two `next` rules for a message, its third request finds neither.
Rule* LocalBackend::takeRule(const std::string& url, std::optional<Message> msg) {
  for (Filter& filter : _filters) {
    const bool matches = filter.msg ? filter.msg == msg : url.find(filter.addressPart) != std::string::npos;
    if (!matches || filter.rule._usesLeft <= 0) continue;
    --filter.rule._usesLeft;
    return &filter.rule;
  }
  return nullptr;
}

// The API prefix is cut off, so `kApiUrl` followed by "/x" reaches the server as "/x". Any other
// host gets status 0 with a fault text.
HttpResponse LocalBackend::serve(const HttpRequest& request) {
  if (request.url.starts_with(std::string(kAssetUrl) + '/')) return serveAsset(request.url);
  if (!request.url.starts_with(kApiUrl)) return {0, "", "The host could not be found."};
  const auto response = handle({.path = request.url.substr(std::string_view(kApiUrl).size()),
                                .appKey = header(request, server::ApiServer::kAppKeyHeader),
                                .signature = header(request, server::ApiServer::kSignatureHeader),
                                .body = request.body.value_or("")});
  return {response.status, response.body, ""};
}

HttpResponse LocalBackend::serveAsset(const std::string& url) {
  // Shared by all the tests of a program, which load the same files again and again.
  static std::map<std::filesystem::path, std::string> cache;

  const std::string path = url.substr(std::string_view(kAssetUrl).size() + 1);
  const auto file = _assetDirectory / path;
  // The key includes the directory, so backends with different folders do not mix. Misses are not
  // cached: each request for one looks again and is listed again.
  if (!cache.contains(file)) {
    auto bytes = server::AssetFolder(_assetDirectory).read(path);
    if (!bytes) {
      _missingAssets.push_back(url);
      return {kNotFound, "", ""};
    }
    cache[file] = std::move(*bytes);
  }
  return {kOk, cache[file], ""};
}

}  // namespace purr::test
