#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalAuthenticate.h"

namespace purr::game {

/// Logs in. With `fDispatchEarlyLogin` the answer itself announces "login", ending the account that was
/// playing.
class SreqAuthenticate final : public Sreq<SretvalAuthenticate> {
 public:
  SreqAuthenticate(const std::string& username, const std::string& password,
                   bool fDispatchEarlyLogin = false);

  /// Sends the login of the stored guest, whose refusal is told in words for a player who typed nothing.
  void sendForStoredGuest(const Lifetime& owner, OnAnswer callback, OnFailure onFailure) const;
};

}  // namespace purr::game
