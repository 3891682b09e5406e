/*
 * Keeps loops and volume at zero or more, and ends a playing before it announces completion.
 */
#include "platform/audio/Playback.h"

#include <algorithm>

#include "platform/core/Context.h"

namespace purr {

Playback::Playback(int loops, double volume) : _loops(std::max(loops, 0)) {
  setVolume(volume);
}

void Playback::setVolume(double volume) {
  // NaN fails the comparison too, so it becomes 0.
  _volume = volume > 0 ? volume : 0;
}

void Playback::finish() {
  // Holds the object past its disposal, because complete is still needed.
  const auto keepAlive = refTo(*this);
  dispose();
  reportingErrors([this] { complete.emit(); });
}

}  // namespace purr
