#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace purr {

/// A picture in main memory. It never changes, so copies share its pixels. Any thread may make one.
class Bitmap {
 public:
  /// A picture of no size.
  Bitmap() = default;
  /// `rgba` holds four bytes a pixel, premultiplied, rows from the top.
  Bitmap(int width, int height, std::vector<std::uint8_t> rgba);

  [[nodiscard]] static Bitmap filled(int width, int height, Pixel pixel);
  /// A transparent square of side 2 x `radius` round an opaque black disc.
  [[nodiscard]] static Bitmap disc(int radius);
  /// The picture in a PNG file's bytes. Throws when they are anything else, broken, or claim a huge size.
  [[nodiscard]] static Bitmap decode(std::string_view bytes);

  /// Writes a PNG file; throws when that fails.
  void savePng(const std::string& path) const;

  explicit operator bool() const { return _width > 0 && _height > 0; }
  [[nodiscard]] int width() const { return _width; }
  [[nodiscard]] int height() const { return _height; }
  /// Transparent outside the picture.
  [[nodiscard]] Pixel pixelAt(int x, int y) const;
  [[nodiscard]] const std::uint8_t* rgba() const { return _rgba.get(); }

 private:
  int _width = 0;
  int _height = 0;
  std::shared_ptr<const std::uint8_t> _rgba;
};

}  // namespace purr
