#pragma once

#include <map>
#include <string>

#include "platform/audio/Sound.h"

namespace purr::game {

/// Plays sound effects, unless they are muted, and keeps the named ones so that they can be stopped.
class SoundMan {
 public:
  [[nodiscard]] static SoundMan& inst();

  void playSound(const Sound& sound, const std::string& name, double volume = 1, int loop = 0);
  void stopSound(const std::string& name);
  /// Plays it once, keeping no record.
  static void playExternalSound(const Sound& sound, double volume);

  /// Loops one of the scratch sounds until `stopScratch`.
  static void playScratch();
  void stopScratch();
  [[nodiscard]] bool fPlayingScratch() const;

 private:
  std::map<std::string, SoundChannel> _mpname_channel;
};

}  // namespace purr::game
