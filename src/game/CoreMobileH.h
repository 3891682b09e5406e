#pragma once

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"

namespace purr::game {

/// The place for a phone's own services. No platform supplies any, so each does nothing.
class CoreMobileH {
 public:
  static void init() {}
  static void createCoinNotification() {}
  static void cancelNotifications() {}
  [[nodiscard]] static bool fNetworkReachable() { return true; }
  static void showModalInput(const std::string& /*title*/, const std::string& /*message*/,
                             const Lifetime& /*owner*/,
                             const std::function<void(const std::string& typed)>& /*callback*/,
                             const std::string& /*prompt*/ = "") {}
};

}  // namespace purr::game
