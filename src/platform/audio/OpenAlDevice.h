#pragma once

#include <vector>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Lifetime.h"

namespace purr {

class Mixer;

/// The machine's sound output. A thread of its own opens it, decodes and feeds it, so no frame waits for
/// sound and no slow frame is heard. Without an output there is silence and one line in the log.
class OpenAlDevice final : public SoundDevice {
 public:
  /// Runs on the device's thread; throws when there is no output.
  using Opener = std::function<std::unique_ptr<Mixer>()>;

  /// Opens the default output.
  OpenAlDevice();
  explicit OpenAlDevice(Opener open);
  ~OpenAlDevice() override;

  void play(std::shared_ptr<const SoundClip> clip, Playback& playback) override;
  void poll() override;

 private:
  class Feeder;
  struct Playing;

  std::vector<Playing> _playing;
  std::unique_ptr<Feeder> _feeder;
};

}  // namespace purr
