#pragma once

namespace purr::game {

/// A marker in the cache directory that makes the start screen offer its buttons from the first moment.
class GuestFile {
 public:
  [[nodiscard]] static bool fHasFile();
};

}  // namespace purr::game
