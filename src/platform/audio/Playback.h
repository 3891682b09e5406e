#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Signal.h"

namespace purr {

/// One playing of a sound, as its channel and the sound device share it. Disposing it stops the sound.
class Playback final : public Owner {
 public:
  Playback(int loops, double volume);

  /// How often the sound repeats after its first run.
  [[nodiscard]] int loops() const { return _loops; }
  [[nodiscard]] double volume() const { return _volume; }
  void setVolume(double volume);

  /// For the device: the sound has played to its end.
  void finish();

  Signal<> complete;

 private:
  int _loops;
  double _volume = 0;
};

}  // namespace purr
