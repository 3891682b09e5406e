#pragma once

#include <string>

#include "platform/core/Geometry.h"

namespace purr::game {

/// Which of the three resolutions of the art this run uses.
class AssetScale {
 public:
  /// Picks the scale from the viewport's width.
  static void init(const Rect& viewport);
  /// 1, 2 or 4: how many times smaller than its design size the art is.
  [[nodiscard]] static double scale();
  /// "assets1", "assets2" or "assets4".
  [[nodiscard]] static std::string stfolder();
};

/// A design value in stage units.
[[nodiscard]] inline double px(double design) {
  return design / AssetScale::scale();
}
[[nodiscard]] inline Point px(Point design) {
  return design / AssetScale::scale();
}
[[nodiscard]] inline Rect px(const Rect& design) {
  return {px(design.x), px(design.y), px(design.width), px(design.height)};
}

}  // namespace purr::game
