#pragma once

#include <string>

#include "platform/render/Color.h"

namespace purr {

enum class Align { Left, Center };
enum class VerticalAlign { Top, Center };

struct TextFormat {
  /// A registered bitmap font's name, or else a system font's.
  std::string font = "Arial";
  double size = 12;
  Color color = kBlack;
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace purr
