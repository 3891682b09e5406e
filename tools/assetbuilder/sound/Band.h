#pragma once

#include <string>

#include "assetbuilder/sound/Audio.h"

namespace purr::tools {

/// A piece as the band played it.
struct Performance {
  /// In stereo, with the last notes ringing on past the end.
  Audio audio;
  /// Where the last bar ends, in samples, if the piece keeps one tempo.
  std::size_t length = 0;
};

/// Plays a MIDI file's bytes on sampled instruments.
[[nodiscard]] Performance perform(const std::string& midi);

}  // namespace purr::tools
