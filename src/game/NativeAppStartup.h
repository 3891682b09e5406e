#pragma once

namespace purr::game {

class NativeAppStartup {
 public:
  /// Quits the application with that exit status: not 0 for an error that ends it.
  static void exit(int errorCode = 0);
};

}  // namespace purr::game
