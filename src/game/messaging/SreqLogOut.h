#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalLogOut.h"

namespace purr::game {

/// Logs the player out, whatever the server says.
class SreqLogOut final : private Sreq<SretvalLogOut> {
 public:
  explicit SreqLogOut(LogOutBy by = LogOutBy::Player);

  /// Always calls back: at once when there is no session to close.
  void send(const Lifetime& owner, OnAnswer callback) const;
};

}  // namespace purr::game
