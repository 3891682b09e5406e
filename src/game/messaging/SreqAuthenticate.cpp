#include "game/messaging/SreqAuthenticate.h"

namespace purr::game {

SreqAuthenticate::SreqAuthenticate(const std::string& username, const std::string& password,
                                   bool fDispatchEarlyLogin)
    : Sreq(
          [fDispatchEarlyLogin](const Json& reply, const Json& sent) {
            return std::make_shared<SretvalAuthenticate>(reply, sent, fDispatchEarlyLogin);
          },
          Json::object({{"msg", static_cast<int>(Kreqid::Authenticate)},
                        {"username", username},
                        {"password", password}})) {}

}  // namespace purr::game
