#pragma once

#include <string_view>

namespace purr::game {

/// Names this device to the server, which tells none apart.
class DeviceIdH {
 public:
  [[nodiscard]] static constexpr std::string_view getDeviceId() { return "0"; }
};

}  // namespace purr::game
