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
};

}  // namespace purr::game
