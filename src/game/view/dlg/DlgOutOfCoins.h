#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// Offers the bank and the store to a player who cannot pay for a card. It is a panel that its maker places,
/// not a pop-up, so the game around it stays touchable.
class DlgOutOfCoins final : public Dlg {
 public:
  explicit DlgOutOfCoins(double coinMinBet);

 private:
  void addButtons(double y);
};

}  // namespace purr::game
