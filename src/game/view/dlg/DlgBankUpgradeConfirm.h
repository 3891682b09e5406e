#pragma once

#include "game/view/dlg/DlgYesNo.h"

namespace purr::game {

/// Sets the bank's next rate and its price before the player, and asks whether to buy it.
class DlgBankUpgradeConfirm final : public DlgYesNo {
 public:
  DlgBankUpgradeConfirm(const Lifetime& owner, Callback callbackYes, Callback callbackNo);

 private:
  /// Puts `dob` at the right margin, on the line of `row`.
  void addRightOf(const DisplayObject& row, const Ref<DisplayObject>& dob);
};

}  // namespace purr::game
