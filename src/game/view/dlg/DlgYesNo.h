#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// A question. It shows itself, below any rows that a subclass's constructor has added.
class DlgYesNo : public Dlg {
 public:
  /// Every way of closing runs `callbackNo`; Yes then runs `callbackYes` too.
  DlgYesNo(std::string question, const Lifetime& owner, Callback callbackYes,
           const std::optional<std::string>& title = {}, Callback callbackNo = {}, bool fDelayBuild = false);

  void close() override;

 protected:
  void build() override;

 private:
  void ask();

  std::string _question;
  Callback _callbackYes;
  Callback _callbackNo;
  bool _fDelayBuild;
};

}  // namespace purr::game
