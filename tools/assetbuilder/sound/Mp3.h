#pragma once

#include <string>

#include "assetbuilder/sound/Audio.h"

namespace purr::tools {

/// The bytes of an MP3 file that decodes to exactly as many samples, so that a loop has no gap.
[[nodiscard]] std::string encodeMp3(const Audio& audio);

}  // namespace purr::tools
