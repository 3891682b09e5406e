#include "game/messaging/SreqJSON.h"

#include "game/data/Usr.h"
#include "game/messaging/App42H.h"
#include "game/messaging/Session.h"
#include "game/messaging/SreqBalance.h"
#include "platform/core/Log.h"

namespace purr::game {
namespace {

constexpr const char* kCodeName = "JgRmjfylOqwl3";

/// The coin total that came for the latest request so far; requests are numbered as they are sent.
struct LatestTotal {
  int cRequestSent = 0;
  int cTotalReceived = 0;
  int iRequest = 0;
  Json coin;
};

/// Where a request stood among the others when it was sent.
struct Departure {
  int iRequest;
  int cTotalReceived;
};

void deliver(const CallbackDefault& handler, const Json& reply, Departure departure) {
  auto& latest = appState<LatestTotal>();
  const Json coin = reply["coin"];
  if (!coin.isNumber() || reply.has("error")) return handler.onSuccess(reply);

  // Requests that were under way together may have been handled in either order. When their totals
  // disagree, the later request's is the better guess, but only the server knows.
  const bool fInDoubt = latest.cTotalReceived != departure.cTotalReceived && coin != latest.coin;
  ++latest.cTotalReceived;
  if (departure.iRequest > latest.iRequest) {
    latest.iRequest = departure.iRequest;
    latest.coin = coin;
  }
  handler.onSuccess(Json(reply).set("coin", latest.coin));
  if (fInDoubt && !Session::inst().fLoggedOut()) SreqBalance().send(appOwner(), {});
}

}  // namespace

SreqJSON::SreqJSON(Kreqid kreqid) {
  const Usr& usr = Usr::inst();
  addToJSON("msg", static_cast<int>(kreqid));
  addToJSON("username", usr.username);
  if (usr.docId && !usr.docId->empty()) addToJSON("docId", usr.docId);
  addToJSON("sessionId", usr.getSessionId());
}

void SreqJSON::post(const Lifetime& wanted, const std::shared_ptr<const CallbackDefault>& handler) const {
  trace("{}", Json(_body).erase("sessionId").erase("password").dump());
  auto& latest = appState<LatestTotal>();
  const Departure departure{++latest.cRequestSent, latest.cTotalReceived};
  App42H::custom().run(
      kCodeName, _body, Session::inst().lifetime(),
      [wanted, handler, departure](const Json& reply) {
        if (wanted.alive()) deliver(*handler, reply, departure);
      },
      [wanted, handler](const BackendFault& fault) {
        if (wanted.alive()) handler->onFault(fault.message);
      });
}

}  // namespace purr::game
