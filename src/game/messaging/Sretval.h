#pragma once

#include "platform/core/Json.h"

namespace purr::game {

/// The server's answer to one request.
class Sretval {
 public:
  virtual ~Sretval() = default;

  /// Whether an answer may be built from `reply`. A class that cannot do without some key hides this.
  [[nodiscard]] static bool fUsable(const Json& /*reply*/) { return true; }
};

}  // namespace purr::game
