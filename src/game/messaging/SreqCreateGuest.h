#pragma once

#include "game/helpers/DeviceIdH.h"
#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalCreateGuest.h"

namespace purr::game {

/// Makes a guest account and logs it in.
class SreqCreateGuest final : public Sreq<SretvalCreateGuest> {
 public:
  SreqCreateGuest() : Sreq(buildAnswer<SretvalCreateGuest>, Kreqid::CreateGuest) {
    addToJSON("deviceId", DeviceIdH::getDeviceId());
  }
};

}  // namespace purr::game
