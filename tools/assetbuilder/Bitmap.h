#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

using cairo_t = struct _cairo;

namespace purr::tools {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

/// A picture in memory, in Cairo's format: premultiplied 0xAARRGGBB, row by row.
class Bitmap {
 public:
  /// A transparent picture.
  Bitmap(int width, int height);

  [[nodiscard]] int width() const { return _width; }
  [[nodiscard]] int height() const { return _height; }
  [[nodiscard]] std::uint32_t at(int x, int y) const { return _pixels[indexOf(x, y)]; }
  [[nodiscard]] bool isOpaque() const;

  /// The box round all that shows, plus a clear pixel where there is room, which keeps scaled edges smooth.
  [[nodiscard]] Rect visibleBounds() const;
  [[nodiscard]] Bitmap cropped(const Rect& area) const;

  /// Copies `source` to (left, top) and repeats its outermost pixels `extrusion` times all round.
  void paste(const Bitmap& source, int left, int top, int extrusion);
  /// Lets `paint` draw on the picture with Cairo.
  void draw(const std::function<void(cairo_t*)>& paint);

  bool operator==(const Bitmap&) const = default;

 private:
  [[nodiscard]] std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

  int _width;
  int _height;
  std::vector<std::uint32_t> _pixels;
};

}  // namespace purr::tools
