#pragma once

#include "game/view/dlgFlash/DlgFlash.h"

namespace purr::game {

/// A native question. It shows itself; X counts as No.
class DlgFlashYesNo : public DlgFlash {
 public:
  DlgFlashYesNo(const std::string& message, const Lifetime& owner, Callback callbackYes,
                const Callback& callbackNo = {});

 protected:
  void onCreate() override { addToStage(); }
};

}  // namespace purr::game
