/*
 * Turns one signed request into one JSON response. The body's size, the signature, the path and
 * the envelope are checked in that order, and the first failure answers with a fault. Only then
 * does the handler picked by the path run, with a Call that lends it the server's stores,
 * configuration and dealer. Whatever standard exception or refusal it throws becomes a response
 * here.
 */
#include "server/ApiServer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "server/AccountHandlers.h"
#include "server/GameCode.h"
#include "server/HttpStatus.h"
#include "server/Refusal.h"
#include "server/ScoreHandlers.h"

namespace purr::server {
namespace {

using nlohmann::json;
using Handler = json (*)(Call&);

/// Each handler opens the transactions that it needs.
Handler route(std::string_view path) {
  if (path == fmt::format("/code/{}", kGameCodeName)) return runGameCode;
  if (path == "/user/reset-password") return handlers::resetPassword;
  if (path == "/scoreboard/top") return handlers::topScores;
  // A board keeps one score for each player, so the ranked one is also the last.
  if (path == "/scoreboard/ranking" || path == "/scoreboard/last") return handlers::userScore;
  return nullptr;
}

ApiResponse respond(HttpStatus status, const json& body) {
  // Text that is not valid UTF-8 would make dump throw, even from within the catch blocks of
  // handle, so bad bytes are replaced instead.
  return {status, body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

ApiResponse fault(HttpStatus status, std::string_view details) {
  // The application code follows from the status: 404 gives 1404.
  constexpr int kAppErrorBase = 1'000;
  return respond(
      status,
      {{"app42Fault",
        {{"httpErrorCode", status}, {"appErrorCode", kAppErrorBase + status}, {"details", details}}}});
}

}  // namespace

// The parameter has been moved from by the time the database opens, so the file name comes from
// _config, which must be declared before _database.
ApiServer::ApiServer(ServerConfig config, Dealer& dealer)
    : _config(std::move(config)), _dealer(dealer), _database(_config.databaseFile) {}

ApiResponse ApiServer::refused(int status, std::string_view text) {
  return fault(static_cast<HttpStatus>(status), text);
}

ApiResponse ApiServer::tooLarge() {
  return fault(kTooLarge, refusalText(Refused::TooLarge));
}

ApiResponse ApiServer::handle(const ApiRequest& request) {
  // Comes first, so that an oversized body is neither signed nor parsed.
  if (request.body.size() > kMaxBodyBytes) return tooLarge();
  if (!isSigned(request)) return fault(kUnauthorized, refusalText(Refused::NotSigned));
  const Handler handler = route(request.path);
  if (handler == nullptr) return fault(kNotFound, refusalText(Refused::NoSuchService));
  // With exceptions off, malformed text gives a discarded value. It contains no "body", just like
  // an array or a number, so all of them end in the same bad request.
  const json envelope = json::parse(request.body, nullptr, false);
  if (!envelope.contains("body") || !envelope["body"].is_object()) {
    return fault(kBadRequest, refusalText(Refused::NotJsonCall));
  }

  try {
    // The clock is read once, so the handler sees a single time throughout the call.
    Call call{Fields(envelope["body"]),
              _config.clock(),
              _config,
              _database,
              _passwords,
              _accounts,
              _scoreboards,
              _dealer};
    return respond(kOk, handler(call));
  } catch (const Refusal& refusal) {
    // The game's own refusals are replies of its code; only the other services fail the call.
    if (handler == runGameCode) return respond(kOk, {{"error", refusal.what()}});
    return fault(kBadRequest, refusal.what());
  } catch (const json::exception&) {
    // Its text may quote the stored account, so it is not passed on.
    return fault(kFailed, refusalText(Refused::AccountUnreadable));
  } catch (const std::exception& error) {
    return fault(kFailed, refusalText(Refused::ServerFailed, error.what()));
  }
}

bool ApiServer::isSigned(const ApiRequest& request) const {
  // The path is signed along with the body, so a signature made for one service does not fit
  // another.
  return request.appKey == _config.appKey &&
         secrets::equal(request.signature,
                        secrets::sign(_config.secretKey, request.path + '\n' + request.body));
}

}  // namespace purr::server
