#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

namespace purr::game {

/// `picture`; or, when that failed to load, plain silver foil of its design size, to be scratched instead.
[[nodiscard]] Bitmap orPlainCover(const Bitmap& picture, Point sizeDesign);

}  // namespace purr::game
