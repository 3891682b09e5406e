#pragma once

#include <memory>

namespace purr {

class Playback;
struct SoundClip;

/// Where sounds come out. The app's own is `service<SoundDevice>()`; the game plays through `Sound`.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  /// Sounds `clip` until it ends or `playback` is disposed.
  virtual void play(std::shared_ptr<const SoundClip> clip, Playback& playback) = 0;
  /// Follows the playbacks' volumes and stops, and finishes those that ended; called on every frame.
  virtual void poll() = 0;
};

}  // namespace purr
