#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalUserData.h"

namespace purr::game {

/// Resumes the stored session.
class SreqUserData final : public Sreq<SretvalUserData> {
 public:
  SreqUserData() : Sreq(buildAnswer<SretvalUserData>, Kreqid::UserData) {}
};

}  // namespace purr::game
