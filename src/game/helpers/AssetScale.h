#pragma once

#include <string>

#include "platform/core/Geometry.h"

namespace purr::game {

/// The window that the art at full size is drawn for; the other scales draw it at a half and a quarter.
inline constexpr Point kDesignFrame{1920, 1080};
/// The widest shape of window that is laid out by its width: a little wider than the design frame, so that a
/// 1800x1000 window still draws at full size and 800x500 at half. A wider window is laid out by its height.
inline constexpr double kWidestShape = 1.8;

/// Which of the three resolutions of the art this run uses.
class AssetScale {
 public:
  /// Picks the scale from the viewport's width, or from the width that its height allows when it is wide and
  /// short, so that what is drawn for a frame's height fits into the window's.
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
