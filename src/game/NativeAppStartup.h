#pragma once

#include <optional>
#include <string>

namespace purr::game {

class NativeAppStartup {
 public:
  /// Quits the application.
  static void exit();
  /// The application descriptor's XML, if there is one.
  [[nodiscard]] static std::optional<std::string> getApplicationDescriptor();
};

}  // namespace purr::game
