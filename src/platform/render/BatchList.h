#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"

namespace purr {

class ColorMatrix;
class GpuImage;

/// Sorts the quads of a picture into batches, one for each GL call. A quad joins an earlier batch when it
/// overlaps nothing that came since, so the picture is the one that drawing them in order would give.
class BatchList {
 public:
  /// In GL's clip space.
  struct Vertex {
    float x, y, w;
    float u, v;
    std::array<std::uint8_t, 4> rgba;
  };
  using Corners = std::array<Vertex, 4>;

  /// What the quads of one batch have in common.
  struct Style {
    const GpuImage* image = nullptr;
    const ColorMatrix* filter = nullptr;
    bool erases = false;
    std::optional<Rect> clip;

    friend bool operator==(const Style&, const Style&) = default;
  };

  struct Box {
    float left, bottom, right, top;
  };

  struct Batch {
    Style style;
    std::vector<Vertex> vertices;
    Box covered{};
    /// Keeps the style's image alive.
    std::shared_ptr<const GpuImage> image;
  };

  /// `image` is the style's.
  void add(const Style& style, const std::shared_ptr<const GpuImage>& image, const Corners& corners);
  /// In drawing order.
  [[nodiscard]] std::span<const Batch> batches() const { return {_batches.data(), _count}; }
  void clear();

 private:
  [[nodiscard]] Batch* findJoinable(const Style& style, const Box& box);

  /// Those beyond the count are kept for their memory.
  std::vector<Batch> _batches;
  std::size_t _count = 0;
};

}  // namespace purr
