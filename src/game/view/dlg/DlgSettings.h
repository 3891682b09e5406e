#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// The player's switches, which take effect at once, and the way to another account. It shows itself.
class DlgSettings final : public Dlg {
 private:
  void build() override;
  /// Stores the settings, whether the player or a change of account has closed it.
  void onDispose() override;

  /// A check box that sets `setting`, stores it, and then runs `onChange`.
  void addSwitch(const std::string& label, bool& setting, Callback onChange = {});
  void addVersion();
  void logOut();
  void logIn();
};

}  // namespace purr::game
