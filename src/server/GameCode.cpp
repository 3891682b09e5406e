#include "server/GameCode.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "protocol/Message.h"
#include "server/AccountHandlers.h"
#include "server/CardHandlers.h"
#include "server/Refusal.h"
#include "server/RewardHandlers.h"

namespace purr::server {
namespace {

using nlohmann::json;
using protocol::Message;

/// Runs a handler on the account behind the session, as one transaction, and keeps what it changed.
json asPlayer(Call& call, json (*handler)(Call&, Account&)) {
  json reply;
  call.database.transact([&] {
    Account account = handlers::sessionAccount(call);
    // The client forgets the game's id at a registration, so it may be absent, but never another's.
    if (call.body.has("docIdGame") && call.body.text("docIdGame") != account.gameDocId()) {
      throw Refusal(Refused::OthersGame);
    }
    reply = handler(call, account);
    call.accounts.save(account);
  });
  return reply;
}

json inTransaction(Call& call, json (*handler)(Call&)) {
  json reply;
  call.database.transact([&] { reply = handler(call); });
  return reply;
}

}  // namespace

json runGameCode(Call& call) {
  constexpr int kAny = std::numeric_limits<int>::max();
  if (call.body.has("card") && call.body.whole("card", 0, kAny) != rules::kCardKind) {
    throw Refusal(Refused::NoSuchCard);
  }
  switch (static_cast<Message>(call.body.whole("msg", 0, kAny))) {
    // clang-format off
    case Message::GameInfo:        return inTransaction(call, handlers::gameInfo);
    case Message::CreateGuest:     return inTransaction(call, handlers::createGuest);
    // These two hash a password between two transactions of their own.
    case Message::RegisterUser:    return handlers::registerUser(call);
    case Message::Authenticate:    return handlers::authenticate(call);
    case Message::UserData:        return asPlayer(call, handlers::userData);
    case Message::Logout:          return asPlayer(call, handlers::logout);
    case Message::EnterGame:       return asPlayer(call, handlers::enterGame);
    case Message::EnterTournament: return asPlayer(call, handlers::enterTournament);
    case Message::BuyCard:         return asPlayer(call, handlers::buyCard);
    case Message::GameChoice:      return asPlayer(call, handlers::gameChoice);
    case Message::CollectCard:     return asPlayer(call, handlers::collectCard);
    case Message::CollectCheevo:   return asPlayer(call, handlers::collectAchievement);
    case Message::BankCollect:     return asPlayer(call, handlers::collectBank);
    case Message::BankUpgrade:     return asPlayer(call, handlers::upgradeBank);
    case Message::CoinPromo:       return asPlayer(call, handlers::takePromotion);
    case Message::VerifyPurchase:  return asPlayer(call, handlers::verifyPurchase);
    // The client numbers these but never sends them.
    case Message::BankData:
    case Message::DeviceLogin:
    case Message::CollectTourneyWinnings: break;
      // clang-format on
  }
  throw Refusal(Refused::NoSuchRequest);
}

}  // namespace purr::server
