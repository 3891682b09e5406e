#pragma once

#include "game/messaging/CallbackDefault.h"

namespace purr::game {

/// The handler of a request that cannot fail: whatever goes wrong, it completes with an empty reply.
class CallbackDefaultSimple final : public CallbackDefault {
 public:
  using CallbackDefault::CallbackDefault;

  void completeLocally() const { callback(Json::object()); }

 private:
  /// A Logout is answered also while a failure is logging the player out.
  [[nodiscard]] bool fTellsOfPlay() const override { return false; }
  void handleError(const Json& /*error*/, Failure /*failure*/) const override { completeLocally(); }
};

}  // namespace purr::game
