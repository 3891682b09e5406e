/*
 * Makes pictures from raw bytes, Cairo drawings or PNG data, and reads them back. Pixels are held
 * premultiplied as red, green, blue, alpha; `pixelAt` undoes that, and `savePng` writes what it
 * returns. `_rgba` points at the first byte but shares ownership of whatever holds the pixels, a
 * vector or an SDL surface, so copies of a bitmap cost no pixels and the last one frees them.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <span>
#include <stdexcept>

#include "platform/core/Handle.h"
#include "platform/core/Numbers.h"
#include "platform/render/Canvas.h"

namespace purr {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Twice the largest atlas.
constexpr std::uint64_t kMaxPixels = std::uint64_t{2} * 4096 * 4096;

Surface checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return Surface(surface);
}

// Takes the first byte as the highest: 00 00 01 02 gives 258.
std::uint64_t bigEndian(std::string_view bytes) {
  std::uint64_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

/// A few bytes can claim gigabytes of pixels, which the decoder would ask for before it read any.
void checkPngHeader(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the zero bytes, at which a plain C string would end.
  constexpr auto kStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;  // the width and the height follow
  constexpr std::size_t kNumberSize = 4;
  if (!bytes.starts_with(kStart) || bytes.size() < kStart.size() + 2 * kNumberSize) {
    throw std::runtime_error("not a PNG picture");
  }
  const std::uint64_t width = bigEndian(bytes.substr(kStart.size(), kNumberSize));
  const std::uint64_t height = bigEndian(bytes.substr(kStart.size() + kNumberSize, kNumberSize));
  // Both numbers have at most 32 bits, so the product fits in 64. 8192x4096 is just allowed,
  // 8192x4097 is not.
  if (width * height > kMaxPixels) throw std::runtime_error(fmt::format("{}x{} is too large", width, height));
}

Surface decodeSurface(std::string_view bytes) {
  checkPngHeader(bytes);
  static std::once_flag started;  // left to itself the library starts on first use, and not thread-safely
  std::call_once(started, IMG_Init, IMG_INIT_PNG);

  // The stream reads `bytes` in place, and the loader leaves closing it to this handle.
  const Handle<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return checked(IMG_LoadPNG_RW(stream.get()));
}

void premultiply(std::span<std::uint8_t> rgba) {
  for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 0xFF) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 0
    // clears the colour.
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + 127) / 255;
  }
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba) : _width(width), _height(height) {
  if (rgba.size() != std::size_t{4} * width * height) {
    throw std::invalid_argument("A bitmap's pixels must fill it");
  }
  const auto owner = std::make_shared<std::vector<std::uint8_t>>(std::move(rgba));
  // Shares ownership of the vector while pointing at its bytes. The vector must not be resized
  // after this, or the pointer would dangle.
  _rgba = {owner, owner->data()};
}

Bitmap Bitmap::filled(int width, int height, Pixel pixel) {
  const Canvas canvas(width, height);
  // Cairo takes the colour as it is, not premultiplied, and does the multiplying itself when it
  // paints.
  cairo_set_source_rgba(canvas.cairo(), redOf(pixel.color) / 255.0, greenOf(pixel.color) / 255.0,
                        blueOf(pixel.color) / 255.0, pixel.alpha / 255.0);
  cairo_paint(canvas.cairo());
  return canvas.bitmap();
}

Bitmap Bitmap::disc(int radius) {
  const Canvas canvas(2 * radius, 2 * radius);
  // No source is set because Cairo starts with opaque black. The edge is smoothed, so pixels there
  // are partly transparent.
  cairo_arc(canvas.cairo(), radius, radius, radius, 0, 2 * kPi);
  cairo_fill(canvas.cairo());
  return canvas.bitmap();
}

Bitmap Bitmap::decode(std::string_view bytes) {
  Surface surface = decodeSurface(bytes);
  // `RGBA32` names the order of the bytes in memory on any machine, which `premultiply` and `rgba`
  // rely on.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  auto* const rgba = static_cast<std::uint8_t*>(surface->pixels);  // its rows need no padding
  premultiply({rgba, std::size_t{4} * surface->w * surface->h});

  // The pixels stay where the decoder put them: a copy would double the memory of a load.
  const std::shared_ptr<SDL_Surface> owner = std::move(surface);
  // Built by hand because the public constructor wants a vector. `rgba` stays valid, as moving the
  // surface's handle moves no pixels.
  Bitmap bitmap;
  bitmap._width = owner->w;
  bitmap._height = owner->h;
  bitmap._rgba = {owner, rgba};
  return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
  // PNG stores colours that are not premultiplied, hence the detour through `pixelAt`. `ARGB8888`
  // describes a whole 32-bit number, so the shifts below hold for either byte order.
  const Surface surface =
      checked(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888));
  auto* out = static_cast<std::uint32_t*>(surface->pixels);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Pixel pixel = pixelAt(x, y);
      *out++ = std::uint32_t{pixel.alpha} << 24 | pixel.color;
    }
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

Pixel Bitmap::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  const std::uint8_t* pixel = rgba() + 4 * (static_cast<std::size_t>(y) * _width + x);
  const unsigned alpha = pixel[3];
  if (alpha == 0) return {};
  const auto straight = [alpha](unsigned channel) {
    // Rounds to the nearest, yet small alphas lose detail: 200 at alpha 128 was stored as 100 and
    // comes back as (25500 + 64) / 128 = 199. The cap covers a channel greater than its alpha.
    return std::min(255U, (channel * 255 + alpha / 2) / alpha);
  };
  return {straight(pixel[0]) << 16 | straight(pixel[1]) << 8 | straight(pixel[2]), pixel[3]};
}

}  // namespace purr
