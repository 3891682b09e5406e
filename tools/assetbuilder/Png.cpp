/*
 * Encodes a bitmap as a PNG in memory through libpng. Pixels hold colours already multiplied by
 * alpha, whereas PNG wants them straight, so each row is converted before it is written. An opaque
 * bitmap is stored without an alpha channel.
 */
#include "assetbuilder/Png.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace purr::tools {
namespace {

constexpr int kBitDepth = 8;
constexpr std::uint32_t kFull = 255;

/// libpng's pair of objects for writing one file.
struct Writer {
  // Not copyable, since two owners would destroy the same libpng objects.
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() { png_destroy_write_struct(&png, &info); }

  // libpng requires that its error function does not return; the exception takes the place of its
  // default jump.
  [[noreturn]] static void fail(png_structp /*png*/, png_const_charp message) {
    throw std::runtime_error(message);
  }
  static void append(png_structp png, png_bytep data, std::size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + size);
  }

  // Must stay declared before `info`, which is created from it.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
  png_infop info = png_create_info_struct(png);
};

// Alpha sits in the top byte, then red, green and blue. A stored 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128, where half of alpha is added for rounding. Alpha 0 is left out to avoid
// dividing by zero, and a colour larger than its alpha is capped at 255.
void appendStraight(std::uint32_t pixel, bool withAlpha, std::vector<png_byte>& row) {
  const std::uint32_t alpha = pixel >> 24;
  for (const int shift : {16, 8, 0}) {
    const std::uint32_t colour = (pixel >> shift) & kFull;
    const bool blended = alpha != 0 && alpha != kFull;
    row.push_back(blended ? std::min(kFull, (colour * kFull + alpha / 2) / alpha) : colour);
  }
  if (withAlpha) row.push_back(alpha);
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
  const bool withAlpha = !bitmap.isOpaque();
  std::string bytes;
  const Writer writer;
  // libpng keeps the address of `bytes` and appends to it on each write. The flush function is
  // empty as there is nothing to flush.
  png_set_write_fn(writer.png, &bytes, Writer::append, [](png_structp) {});
  png_set_IHDR(writer.png, writer.info, bitmap.width(), bitmap.height(), kBitDepth,
               withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The cheapest filter to undo that still packs gradients well; loading time matters more than size.
  png_set_filter(writer.png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_UP);
  png_write_info(writer.png, writer.info);

  std::vector<png_byte> row;
  for (int y = 0; y < bitmap.height(); ++y) {
    // Each row must hold three or four bytes a pixel, matching the colour type in the header.
    row.clear();
    for (int x = 0; x < bitmap.width(); ++x) appendStraight(bitmap.at(x, y), withAlpha, row);
    png_write_row(writer.png, row.data());
  }
  // Writes the closing chunk, so `bytes` is complete only after this.
  png_write_end(writer.png, nullptr);
  return bytes;
}

}  // namespace purr::tools
