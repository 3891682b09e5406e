#pragma once

#include <string>

#include "platform/core/Time.h"

namespace purr {

/// A whole MP3 file, still compressed. It never changes, so any thread may read it.
struct SoundClip {
  std::string url;
  std::string mp3;
  Seconds duration{0};
};

}  // namespace purr
