#pragma once

#include "platform/core/Lifetime.h"

namespace purr::game {

class ValueTween;

/// The app-wide event hub. Listeners run at once, in order, until their owner is disposed.
class Dispatcher {
 public:
  static void dispatchLogIn();
  static void addListenerLogIn(Lifetime owner, Callback callback);

  static void dispatchLogOut();
  static void addListenerLogOut(Lifetime owner, Callback callback);

  static void dispatchPauseCoins();
  static void addListenerPauseCoins(Lifetime owner, Callback callback);

  static void dispatchUnpauseCoins();
  static void addListenerUnpauseCoins(Lifetime owner, Callback callback);

  /// A paying dialog's number has begun to drain into the HUD's total.
  static void dispatchLinkTween(ValueTween& tween);
  static void addListenerLinkTween(Lifetime owner, std::function<void(ValueTween&)> callback);

  static void dispatchCollectCard();
  /// Calls back once, when a collected card brings the player's count to exactly `cCard`.
  static void addListenerCollectCard(Lifetime owner, int cCard, Callback callback);

  static void dispatchBankCollected();
  static void addListenerBankCollected(Lifetime owner, Callback callback);

  static void dispatchEnterTourney();
  static void addListenerEnterTourney(Lifetime owner, Callback callback);
};

}  // namespace purr::game
