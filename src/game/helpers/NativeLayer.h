#pragma once

#include "platform/display/DisplayObject.h"

namespace purr::game {

/// Decides what shows on the native layer. The GPU layer is blocked exactly while a modal object shows there.
class NativeLayer {
 public:
  /// Puts a dialog or form on top. Its `dimming`, on the GPU stage, shows only while it does.
  static void showModal(DisplayObject& dialog, Weak<DisplayObject> dimming = {});
  /// Puts a decoration, such as the logo, under all else; it stays hidden while a GPU dialog is open.
  static void showBackdrop(DisplayObject& decoration);
  /// Hides all that is on the layer now; it all shows again when `gpuDialog` leaves the stage.
  static void hideFor(DisplayObject& gpuDialog);
};

}  // namespace purr::game
