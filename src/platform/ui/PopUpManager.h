#pragma once

#include "platform/display/DisplayObject.h"

namespace purr {

/// Shows objects on top of the GPU stage. A pop-up ends, with its overlay, when it leaves the stage.
class PopUpManager {
 public:
  using OverlayFactory = std::function<Ref<DisplayObject>()>;

  /// What later modal pop-ups are shown over; it is stretched over the stage. At first it is invisible.
  static void setOverlayFactory(OverlayFactory factory);
  /// Centres `popUp` once, by its size. The overlay of a modal one stops every touch round it.
  static void addPopUp(DisplayObject& popUp, bool modal = true);
  [[nodiscard]] static bool isPopUp(const DisplayObject& object);
};

}  // namespace purr
