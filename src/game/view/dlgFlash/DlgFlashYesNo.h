#pragma once

#include "game/view/dlgFlash/DlgFlash.h"

namespace purr::game {

/// The texts of a question's buttons. Others than Yes and No stand one above the other, as wide as the
/// text.
struct Answers {
  std::string yes = "Yes";
  std::string no = "No";
};

/// A native question. It shows itself; X counts as No.
class DlgFlashYesNo : public DlgFlash {
 public:
  DlgFlashYesNo(const std::string& message, const Lifetime& owner, Callback callbackYes,
                const Callback& callbackNo = {}, const Answers& answers = {});

 protected:
  void onCreate() override { addToStage(); }
};

}  // namespace purr::game
