#pragma once

#include <optional>
#include <string>

namespace purr::game {

class NativeAppStartup {
 public:
  /// Quits the application with that exit status: not 0 for an error that ends it.
  static void exit(int errorCode = 0);
  /// The application descriptor's XML, if there is one.
  [[nodiscard]] static std::optional<std::string> getApplicationDescriptor();
};

}  // namespace purr::game
