#pragma once

#include "game/view/dlgFlash/DlgFlashUserInput.h"

namespace purr::game {

/// The registration form, which asks for an e-mail address too.
class DlgFlashRegister : public DlgFlashUserInput {
 public:
  /// In characters: the backend accepts no longer name.
  static constexpr int kLongestUsername = 32;

  DlgFlashRegister(const Kcard& kcard, Lifetime owner,
                   std::function<void(const DlgFlashRegister& form)> callback);

  /// In lower case.
  [[nodiscard]] std::string getStEmail() const { return toLowerCase(_textEmail->text()); }

 protected:
  void setupSwf() override;
  [[nodiscard]] bool fValid() const override;
  void add() override;

 private:
  Ref<TextInput> _textEmail;
};

}  // namespace purr::game
