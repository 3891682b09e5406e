#pragma once

#include "game/view/dlgFlash/DlgFlash.h"
#include "platform/native/TextInput.h"

namespace purr::game {

/// A native prompt. Its maker adds a title, inputs and Okay, and then shows it.
class DlgFlashInput : public DlgFlash {
 public:
  DlgFlashInput() { addButtonClose(); }

  /// An editable field under a title. Its text can still be read in a button's callback.
  TextInput& addInput(const std::string& title, bool fPass = false);
};

}  // namespace purr::game
