/*
 * Relays app-wide events between parts that need not know each other. Each dispatch emits one
 * signal of a shared hub, and the matching add method connects a callback to it for as long as the
 * owner lives. Nothing is stored for latecomers, so a listener must be added before the dispatch
 * it waits for.
 */
#include "game/helpers/Dispatcher.h"

#include "game/data/GameInfo.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

struct Hub {
  Signal<> logIn;
  Signal<> logOut;
  Signal<> pauseCoins;
  Signal<> unpauseCoins;
  // Passes the tween by reference, so listeners work on the dispatcher's own object.
  Signal<ValueTween&> linkCoinTween;
  Signal<> collectCard;
  Signal<> bankCollected;
  Signal<> enterTourney;
};

Hub& hub() {
  return appState<Hub>();
}

}  // namespace

void Dispatcher::dispatchLogIn() {
  hub().logIn.emit();
}

void Dispatcher::addListenerLogIn(Lifetime owner, Callback callback) {
  hub().logIn.connect(std::move(owner), std::move(callback));
}

void Dispatcher::dispatchLogOut() {
  hub().logOut.emit();
}

void Dispatcher::addListenerLogOut(Lifetime owner, Callback callback) {
  hub().logOut.connect(std::move(owner), std::move(callback));
}

void Dispatcher::dispatchPauseCoins() {
  hub().pauseCoins.emit();
}

void Dispatcher::addListenerPauseCoins(Lifetime owner, Callback callback) {
  hub().pauseCoins.connect(std::move(owner), std::move(callback));
}

void Dispatcher::dispatchUnpauseCoins() {
  hub().unpauseCoins.emit();
}

void Dispatcher::addListenerUnpauseCoins(Lifetime owner, Callback callback) {
  hub().unpauseCoins.connect(std::move(owner), std::move(callback));
}

void Dispatcher::dispatchLinkTween(ValueTween& tween) {
  hub().linkCoinTween.emit(tween);
}

void Dispatcher::addListenerLinkTween(Lifetime owner, std::function<void(ValueTween&)> callback) {
  hub().linkCoinTween.connect(std::move(owner), std::move(callback));
}

void Dispatcher::dispatchCollectCard() {
  hub().collectCard.emit();
}

void Dispatcher::addListenerCollectCard(Lifetime owner, int cCard, Callback callback) {
  // The callback must end its own connection, which exists only once `connect` has returned; the
  // shared pointer gives it a place to find it.
  const auto listener = std::make_shared<Connection>();
  *listener = hub().collectCard.connect(std::move(owner), [listener, cCard, callback = std::move(callback)] {
    // With `cCard` 3, the events at counts 1 and 2 are passed over and the one at 3 fires. Adding
    // the listener checks nothing, so a count already at 3 does not fire by itself.
    if (GameInfo::cardsCollected() != cCard) return;
    // Disconnected before the callback runs, so a card event dispatched from inside it cannot fire
    // this listener again.
    listener->disconnect();
    callback();
  });
}

void Dispatcher::dispatchBankCollected() {
  hub().bankCollected.emit();
}

void Dispatcher::addListenerBankCollected(Lifetime owner, Callback callback) {
  hub().bankCollected.connect(std::move(owner), std::move(callback));
}

void Dispatcher::dispatchEnterTourney() {
  hub().enterTourney.emit();
}

void Dispatcher::addListenerEnterTourney(Lifetime owner, Callback callback) {
  hub().enterTourney.connect(std::move(owner), std::move(callback));
}

}  // namespace purr::game
