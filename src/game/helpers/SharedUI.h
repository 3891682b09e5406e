#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/render/Texture.h"

namespace purr::game {

/// The atlas that the start screen, the arrow prompts and the check boxes draw from.
class SharedUI {
 public:
  /// Loads it, and calls back half a second after that has ended, however it went.
  static void init(Lifetime owner, Callback callback);
  /// Nothing when the atlas lacks that name.
  [[nodiscard]] static Texture getTexture(const std::string& name);
  [[nodiscard]] static bool fError();
};

}  // namespace purr::game
