#pragma once

#include <string>

#include "platform/render/Color.h"

namespace purr::game {

/// A font's name and its usual colour.
struct Kfont {
  std::string st;
  Color color = kBlack;

  /// The system font, which needs no loaded art.
  [[nodiscard]] static const Kfont& Basic();
  /// The game's font; nameless until `setFontMain`.
  [[nodiscard]] static const Kfont& PrimaryGame();
  static void setFontMain(const std::string& name, Color color = kWhite);
};

}  // namespace purr::game
