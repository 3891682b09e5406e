/*
 * Groups quads so that fewer draw calls give the same picture. `add` works out the quad's bounds
 * on screen, lets `findJoinable` look back for a batch it may join, and otherwise opens a new one.
 * The batches in use are the first `_count`; `clear` resets that number but keeps the vertex
 * memory for the next picture.
 */
#include "platform/render/BatchList.h"

#include <limits>

namespace purr {
namespace {

using Box = BatchList::Box;

/// As many as 16-bit indices reach.
constexpr std::size_t kMaxVertices = 1 << 16;
/// Bounds the work for a quad, however many batches there are.
constexpr std::size_t kLookBack = 16;
constexpr float kEndless = std::numeric_limits<float>::infinity();

Box united(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
          std::max(a.top, b.top)};
}

bool overlap(const Box& a, const Box& b) {
  // Boxes that only touch count as overlapping, which costs a batch at worst but never the drawing
  // order.
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

Box boxOf(const BatchList::Corners& corners) {
  Box box{kEndless, kEndless, -kEndless, -kEndless};
  for (const BatchList::Vertex& corner : corners) {
    // Written as a negation so that NaN also lands here. The endless box overlaps every ordinary
    // one, so such a quad never slips behind a batch of another style.
    if (!(corner.w > 0)) return {-kEndless, -kEndless, kEndless, kEndless};  // it reaches behind the eye
    const float x = corner.x / corner.w;
    const float y = corner.y / corner.w;
    box = united(box, {x, y, x, y});
  }
  return box;
}

}  // namespace

void BatchList::add(const Style& style, const std::shared_ptr<const GpuImage>& image,
                    const Corners& corners) {
  const Box box = boxOf(corners);
  Batch* batch = findJoinable(style, box);
  if (!batch) {
    if (_count == _batches.size()) _batches.emplace_back();
    batch = &_batches[_count++];
    batch->style = style;
    batch->image = image;
    batch->covered = box;
  }
  batch->covered = united(batch->covered, box);
  batch->vertices.insert(batch->vertices.end(), corners.begin(), corners.end());
}

BatchList::Batch* BatchList::findJoinable(const Style& style, const Box& box) {
  for (std::size_t back = 1; back <= std::min(_count, kLookBack); ++back) {
    Batch& batch = _batches[_count - back];
    // The style is tested before the overlap, as a quad may cover others of its own batch: it is
    // appended and so drawn after them. Quads add four vertices, so a batch ends at exactly
    // 65,536, or 16,384 quads.
    if (batch.style == style && batch.vertices.size() < kMaxVertices) return &batch;
    // Going further back would draw the quad beneath something it should cover.
    if (overlap(batch.covered, box)) break;
  }
  return nullptr;
}

void BatchList::clear() {
  for (; _count > 0; --_count) {
    _batches[_count - 1].vertices.clear();
    // Lets go of the image now, since the batch itself stays in `_batches` for reuse.
    _batches[_count - 1].image.reset();
  }
}

}  // namespace purr
