#pragma once

#include <functional>
#include <string>

#include "platform/core/Context.h"

namespace purr::game {

struct Kbuybag;

/// How code below the views shows a message. `composeGame` fills it in.
struct DlgHooks {
  using Show = std::function<void(const std::string& text)>;
  /// Gives the lifetime of the message shown, which ends when the player has dismissed it.
  using ShowMessage = std::function<Lifetime(const std::string& text)>;

  [[nodiscard]] static DlgHooks& inst() { return appState<DlgHooks>(); }

  /// Whether GPU dialogs can be built.
  std::function<bool()> fGpuReady;
  /// A `DlgLabel` that outlives the game screen, and so the logout that follows a failure.
  ShowMessage showGpuFailure;
  /// A `DlgFlashOkay` that does the same.
  ShowMessage showNative;
  /// A `DlgFlashYesNo` with the two answers' texts, which calls back while the owner lives; X is the second.
  std::function<void(const std::string& text, const std::string& yes, const std::string& no,
                     const Lifetime& owner, const Callback& onYes, const Callback& onNo)>
      askNative;
  /// A `DlgFlashOkay` whose buttons end the app.
  Show showFatal;
  /// A `DlgLabel`, as soon as the player is in the game.
  Show showLabel;
  std::function<void(const Kbuybag&)> showPurchaseComplete;
};

}  // namespace purr::game
