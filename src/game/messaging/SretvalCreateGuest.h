/*
 * The answer that puts a newly made guest in the stored account's place.
 */
#pragma once

#include "game/messaging/SretvalAccount.h"

namespace purr::game {

class SretvalCreateGuest final : public SretvalAccount {
 public:
  SretvalCreateGuest(const Json& reply, const Json& sent);
};

}  // namespace purr::game
