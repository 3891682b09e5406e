#pragma once

#include "game/view/dlgFlash/DlgFlash.h"

namespace purr::game {

/// A native message. It shows itself; Okay and X call back alike.
class DlgFlashOkay : public DlgFlash {
 public:
  explicit DlgFlashOkay(const std::string& st, const Lifetime& owner = {}, const Callback& callback = {},
                        bool fClose = true) {
    addText(st);
    addButtonOkay(owner, callback);
    if (fClose) addButtonClose(owner, callback);
  }

 protected:
  void onCreate() override { addToStage(); }
};

}  // namespace purr::game
