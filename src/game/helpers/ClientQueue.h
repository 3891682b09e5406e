#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Signal.h"

namespace purr::game {

/// Named holds by which a view keeps dialogs from interrupting it.
class ClientQueue {
 public:
  [[nodiscard]] static ClientQueue& inst();

  /// A name may be held several times; each hold needs its own removal.
  void addDlgHold(std::string_view name);
  /// Throws when that name is not held.
  void removeDlgHold(std::string_view name);
  /// Looks after a short moment, and calls back once no hold remains.
  void ensureEmptyDlg(const Owner& owner, Callback callback);

  /// The last hold was removed.
  Signal<> emptyDlg;

 private:
  std::vector<std::string> _rgstHold;
};

}  // namespace purr::game
