#pragma once

#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/render/Bitmap.h"

namespace purr {

/// A file's name without folder and extension: "menu/sadcat.png" is "sadcat".
[[nodiscard]] std::string assetName(std::string_view url);

enum class AssetType { Image, Atlas, Font, Sound };

/// What a file holds, by its extension. The format of an image is told later, by its content.
[[nodiscard]] AssetType assetType(std::string_view url);

/// Loads a picture into main memory and calls back on a later frame. A failure is logged and gives a
/// bitmap of no size.
void loadBitmap(const std::string& url, Lifetime owner, std::function<void(Bitmap)> done);

}  // namespace purr
