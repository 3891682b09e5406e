#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// A message. It shows itself.
class DlgLabel : public Dlg {
 public:
  /// A failure that logs the player out must outlive the game screen to be read.
  explicit DlgLabel(const std::string& text, bool fOkay = true, bool fOutlivesScreen = false)
      : _fOutlivesScreen(fOutlivesScreen) {
    addText(text);
    if (fOkay) addButtonOkay();
  }

 protected:
  void build() override { showModal(); }
  [[nodiscard]] bool fOutlivesScreen() const override { return _fOutlivesScreen; }

 private:
  bool _fOutlivesScreen;
};

}  // namespace purr::game
