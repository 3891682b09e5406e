#pragma once

namespace purr::game {

/// The dark overlay behind modal pop-ups.
class PopupH {
 public:
  static constexpr double kAlphaDefault = 0.4;

  static void init() { setPopupAlpha(kAlphaDefault); }
  /// Holds for the pop-ups shown from now on.
  static void setPopupAlpha(double alpha);
};

}  // namespace purr::game
