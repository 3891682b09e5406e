#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// Explains the bank. It shows itself.
class DlgBankInfo final : public Dlg {
 public:
  DlgBankInfo() : Dlg(true, "How's it work?") {}

 private:
  void build() override;
};

}  // namespace purr::game
