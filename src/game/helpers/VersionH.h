#pragma once

#include <string>

namespace purr::game {

class VersionH {
 public:
  /// The application descriptor's version number, or a built-in one when there is no descriptor.
  [[nodiscard]] static std::string versionCurrent();
};

}  // namespace purr::game
