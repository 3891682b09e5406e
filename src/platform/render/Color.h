/*
 * Packs a colour into one number and takes it apart again: for 0x336699 the three functions give
 * 0x33, 0x66 and 0x99. A default `Pixel` is fully transparent, which `Bitmap::pixelAt` returns
 * outside the picture.
 */
#pragma once

#include <cstdint>

namespace purr {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;

/// A colour with its opacity, not premultiplied.
struct Pixel {
  Color color = kBlack;
  std::uint8_t alpha = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

[[nodiscard]] constexpr unsigned redOf(Color color) {
  return color >> 16 & 0xFF;
}
[[nodiscard]] constexpr unsigned greenOf(Color color) {
  return color >> 8 & 0xFF;
}
[[nodiscard]] constexpr unsigned blueOf(Color color) {
  return color & 0xFF;
}

}  // namespace purr
