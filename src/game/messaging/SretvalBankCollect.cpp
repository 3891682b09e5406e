/*
 * Turns the reply to a bank collection into a coin debt and the bank's new state.
 */
#include "game/messaging/SretvalBankCollect.h"

#include "game/data/Bank.h"

namespace purr::game {

// With no debt collected, a debt of 0 takes its place, so `coinCollected` is not left null.
SretvalBankCollect::SretvalBankCollect(const Json& reply, const Json& sent)
    : SretvalJSON(reply, sent), coinCollected(debtCollected() ? debtCollected() : make<CoinDebt>(0)) {
  // The reply's "dtickNow" becomes the time of collection, set on a copy because `reply` is const.
  Bank::inst().loadUserData(Json(reply).set("dtickCollected", reply["dtickNow"]));
}

}  // namespace purr::game
