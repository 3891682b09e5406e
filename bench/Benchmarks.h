#pragma once

namespace purr::bench {

/// Ten thousand moving sprites through the display tree, against SDL's renderer.
void sprites();

}  // namespace purr::bench
