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
  int iRequest = 0;
  Json coin;
};

void deliver(const CallbackDefault& handler, const Json& reply, int iRequest) {
  auto& latest = appState<LatestTotal>();
  if (!reply["coin"].isNumber() || reply.has("error")) return handler.onSuccess(reply);
  if (iRequest > latest.iRequest) {
    latest.iRequest = iRequest;
    latest.coin = reply["coin"];
    return handler.onSuccess(reply);
  }
  // Overtaken, so its total is probably stale. Only the server knows for certain.
  handler.onSuccess(Json(reply).set("coin", latest.coin));
  if (!Session::inst().fLoggedOut()) SreqBalance().send(appOwner(), {});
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
  const int iRequest = ++appState<LatestTotal>().cRequestSent;
  App42H::custom().run(
      kCodeName, _body, Session::inst().lifetime(),
      [wanted, handler, iRequest](const Json& reply) {
        if (wanted.alive()) deliver(*handler, reply, iRequest);
      },
      [wanted, handler](const BackendFault& fault) {
        if (wanted.alive()) handler->onFault(fault.message);
      });
}

}  // namespace purr::game
