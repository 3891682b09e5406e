#pragma once

#include <filesystem>

#include "assetbuilder/Sheet.h"

namespace purr::tools {

/// The glyph sheet and the .fnt text of the font that a recipe in assets/font describes, at one scale.
[[nodiscard]] Sheet buildBitmapFont(const std::filesystem::path& recipeFile, int scale);

}  // namespace purr::tools
