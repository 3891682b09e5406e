#pragma once

#include "game/helpers/DeviceIdH.h"
#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalRegisterUser.h"

namespace purr::game {

/// Gives the playing guest a name and a password or, without `fFromGuest`, makes a new account.
class SreqRegisterUser final : public Sreq<SretvalRegisterUser> {
 public:
  SreqRegisterUser(const std::string& username, const std::string& email, const std::string& password,
                   const std::optional<std::string>& nameDisplay = {}, bool fFromGuest = true)
      : Sreq(buildAnswer<SretvalRegisterUser>, Kreqid::RegisterUser) {
    addToJSON("fFromGuest", fFromGuest);
    addToJSON("usernameRegister", username);
    addToJSON("password", password);
    addToJSON("email", email);
    if (nameDisplay) addToJSON("nameDisplay", nameDisplay);
    addToJSON("deviceId", DeviceIdH::getDeviceId());
  }
};

}  // namespace purr::game
