#pragma once

#include "game/Config.h"
#include "platform/core/Context.h"

namespace purr::game {

/// The debug switches. Each takes effect only while the master switch is on too.
class DebugMode {
 public:
  [[nodiscard]] static bool fEnabled() { return switches().fEnabled; }
  [[nodiscard]] static bool fEnableMultipleGuest() { return fEnabled() && switches().fEnableMultipleGuest; }
  [[nodiscard]] static bool fShowExtendableBounds() { return fEnabled() && switches().fShowExtendableBounds; }
  [[nodiscard]] static bool fTourneyButton() { return fEnabled() && switches().fTourneyButton; }
  [[nodiscard]] static bool fSkipJS() { return fEnabled() && switches().fSkipJS; }

 private:
  static const Config::Debug& switches() { return service<Config>().debug; }
};

}  // namespace purr::game
