#pragma once

#include <optional>

#include "game/view/dlgFlash/DlgFlashUserInput.h"

namespace purr::game {

/// The login form, with its link to a password reset.
class DlgFlashLogin : public DlgFlashUserInput {
 public:
  DlgFlashLogin(const Kcard& kcard, Lifetime owner, Submit callback,
                std::optional<std::string> usernameDefault = {});

 protected:
  void setupSwf() override;

 private:
  std::optional<std::string> _usernameDefault;
};

}  // namespace purr::game
