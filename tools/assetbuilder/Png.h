#pragma once

#include <string>

#include "assetbuilder/Bitmap.h"

namespace purr::tools {

/// The picture as a PNG file's bytes: straight alpha, or plain RGB when it is opaque.
[[nodiscard]] std::string encodePng(const Bitmap& bitmap);

}  // namespace purr::tools
