#pragma once

#include "platform/render/Bitmap.h"

namespace purr {

/// One GL texture. Its pixels go to the GPU when it is first used.
class GpuImage {
 public:
  /// Both throw for a size that the GPU cannot hold. The first leaves the pixels undefined.
  GpuImage(int width, int height);
  GpuImage(const Bitmap& bitmap, bool mipmaps);
  GpuImage(const GpuImage&) = delete;
  GpuImage& operator=(const GpuImage&) = delete;
  ~GpuImage();

  /// Sends the pixels now, unless they have been sent.
  void upload() const;

  [[nodiscard]] unsigned id() const;
  [[nodiscard]] int width() const { return _width; }
  [[nodiscard]] int height() const { return _height; }
  [[nodiscard]] bool mipmapped() const { return _mipmapped; }

 private:
  mutable unsigned _id = 0;
  mutable Bitmap _unsent;
  int _width;
  int _height;
  bool _mipmapped = false;
};

}  // namespace purr
