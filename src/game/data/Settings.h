#pragma once

#include "platform/core/Json.h"

namespace purr::game {

/// The player's switches. Changes reach the disk at `flush`.
class Settings {
 public:
  [[nodiscard]] static Settings& inst();

  /// Loads what was stored, if anything was.
  void init();
  /// Null changes nothing; in an object, a missing switch is off.
  void loadFromObject(const Json& object);
  [[nodiscard]] Json getObjectSave() const;
  void flush() const;

  bool fTapScratch = false;
  bool fMuteMusic = false;
  bool fMuteSound = false;
  bool fNotify = true;
};

}  // namespace purr::game
