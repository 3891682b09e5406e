#pragma once

#include <cstdint>

namespace purr {

/// One GL texture.
class GpuImage {
 public:
  struct Options {
    bool opaque = false;
    bool mipmaps = false;
  };

  /// `rgba` may be null, which leaves the pixels undefined. Throws for a size that the GPU cannot hold.
  GpuImage(int width, int height, const std::uint8_t* rgba, Options options);
  GpuImage(const GpuImage&) = delete;
  GpuImage& operator=(const GpuImage&) = delete;
  ~GpuImage();

  [[nodiscard]] unsigned id() const { return _id; }
  [[nodiscard]] int width() const { return _width; }
  [[nodiscard]] int height() const { return _height; }
  [[nodiscard]] bool opaque() const { return _options.opaque; }
  [[nodiscard]] bool mipmapped() const { return _options.mipmaps; }

 private:
  unsigned _id = 0;
  int _width;
  int _height;
  Options _options;
};

}  // namespace purr
