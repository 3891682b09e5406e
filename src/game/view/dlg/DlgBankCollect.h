#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// The bank: it offers its coins, or tells how long until it will. It shows itself.
class DlgBankCollect final : public Dlg {
 public:
  /// The callback runs when a collection is answered, even after the dialog has closed, for as long as the
  /// game screen lives.
  explicit DlgBankCollect(Callback callbackCollect);

 private:
  void build() override;
  void addButtonInfo();
  Button& addOffer();
  void addTimeSinceCollected();
  void addCountdown();
  void addFatCat();

  /// The texts' column, left of the cat.
  [[nodiscard]] double widthColumn() const { return getWidthTrue() / 2; }

  Callback _callbackCollect;
};

}  // namespace purr::game
