#pragma once

#include <optional>

#include "platform/core/Json.h"
#include "platform/storage/KeyValueStore.h"

namespace purr::game {

/// The player's switches. Changes reach the disk at `flush`, and at the latest when the app ends.
class Settings {
 public:
  Settings() = default;
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  /// However the app ends, short of being killed, what the player set is kept.
  ~Settings();

  [[nodiscard]] static Settings& inst();

  /// Loads what was stored, if anything was.
  void init();
  /// Null changes nothing; in an object, a missing switch is off.
  void loadFromObject(const Json& object);
  [[nodiscard]] Json getObjectSave() const;
  /// Writes the switches, when they were loaded.
  void flush() const;

  bool fTapScratch = false;
  bool fMuteMusic = false;
  bool fMuteSound = false;
  bool fNotify = true;

 private:
  /// Open once loaded: switches that were never loaded are never written over what is stored.
  mutable std::optional<KeyValueStore> _store;
  /// The switches as loaded, which an end that changed nothing leaves alone.
  Json _loaded;
};

}  // namespace purr::game
