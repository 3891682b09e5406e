#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/audio/SoundChannel.h"

namespace purr {

struct SoundClip;

/// Something to play, any number of times at once. Copies share it.
class Sound {
 public:
  /// As a loop count: until it is stopped.
  static constexpr int kForever = std::numeric_limits<int>::max();

  /// Nothing: playing it is silence.
  Sound() = default;
  explicit Sound(std::shared_ptr<const SoundClip> clip);

  /// Starts to load an MP3 file. Played before it has arrived, it starts when it does; a failure is
  /// silence and a line in the log.
  [[nodiscard]] static Sound stream(const std::string& url);

  explicit operator bool() const { return _source != nullptr; }

  /// Plays from the start, then `loops` more times without a gap. A volume above 1 amplifies.
  SoundChannel play(int loops = 0, double volume = 1) const;

  friend bool operator==(const Sound&, const Sound&) = default;

 private:
  struct Source;

  std::shared_ptr<Source> _source;
};

}  // namespace purr
