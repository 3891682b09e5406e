#pragma once

#include "platform/core/Lifetime.h"

namespace purr {

class Playback;

/// Controls one playing of a sound. Dropping it does not stop the sound, and all its operations are
/// harmless once the sound is over.
class SoundChannel {
 public:
  SoundChannel() = default;
  explicit SoundChannel(Playback& playback);

  /// Whether it has yet to end; one that waits for its file has.
  [[nodiscard]] bool playing() const { return static_cast<bool>(_playback); }

  void stop() const;
  void setVolume(double volume) const;
  /// Calls back when the sound has played to its end; not when it is stopped or fails to load.
  void onComplete(Lifetime owner, Callback callback) const;

 private:
  Weak<Playback> _playback;
};

}  // namespace purr
