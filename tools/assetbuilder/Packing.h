#pragma once

#include <filesystem>
#include <vector>

#include "assetbuilder/Bitmap.h"

namespace purr::tools {

/// The longest side that every graphics card we run on accepts.
inline constexpr int kMaxTextureSide = 4096;

struct PackingRules {
  /// How far each picture's edge is repeated round it, so that filtering never reaches a neighbour.
  int gutter = 2;
  /// OpenGL ES 2 makes mip-maps only for textures whose sides are powers of two.
  bool powerOfTwo = false;
};

/// Many pictures on one sheet, and where each of them lies, in the order given.
struct Packing {
  Bitmap sheet;
  std::vector<Rect> places;
};

/// The smallest sheet found; equal pictures share a place. Throws, naming `origin`, when they do not fit.
[[nodiscard]] Packing pack(const std::vector<Bitmap>& pictures, PackingRules rules,
                           const std::filesystem::path& origin);

}  // namespace purr::tools
