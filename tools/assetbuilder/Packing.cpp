/*
 * Arranges pictures on one sheet by trying many widths with stb_rect_pack and keeping the cheapest
 * result. Equal pictures are first reduced to one cell, which includes the gutter on all sides.
 * Once a layout is chosen, the pictures are pasted and their places are reported without the
 * gutter.
 */
#include "assetbuilder/Packing.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "assetbuilder/SourceError.h"

namespace purr::tools {
namespace {

constexpr int kWidthStep = 16;

struct Layout {
  std::vector<stbrp_rect> cells;
  // Starting at 1 gives a sheet of one pixel, not an empty one, when there are no pictures.
  int width = 1;
  int height = 1;

  /// Less area is better; of equal areas, the squarer.
  [[nodiscard]] std::pair<int, int> cost() const { return {width * height, std::max(width, height)}; }
};

// 300 becomes 512, while 256 stays 256.
int roundUpToPowerOfTwo(int side) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
}

// Takes the cells by value because the packer writes positions into them and each width needs a
// fresh start.
std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int maxWidth, bool powerOfTwo) {
  std::vector<stbrp_node> nodes(maxWidth);
  stbrp_context context;
  // With as many nodes as pixels of width, stb_rect_pack need not round widths up.
  stbrp_init_target(&context, maxWidth, kMaxTextureSide, nodes.data(), maxWidth);
  if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) return std::nullopt;

  Layout layout{std::move(cells)};
  // The sheet shrinks to what the cells really cover, which may be less than `maxWidth`. Rounding
  // up afterwards cannot pass the limit, as 4096 is itself a power of two.
  for (const stbrp_rect& cell : layout.cells) {
    layout.width = std::max(layout.width, cell.x + cell.w);
    layout.height = std::max(layout.height, cell.y + cell.h);
  }
  if (powerOfTwo) {
    layout.width = roundUpToPowerOfTwo(layout.width);
    layout.height = roundUpToPowerOfTwo(layout.height);
  }
  return layout;
}

std::optional<Layout> smallestLayout(const std::vector<stbrp_rect>& cells, bool powerOfTwo) {
  std::optional<Layout> best;
  for (int maxWidth = kWidthStep; maxWidth <= kMaxTextureSide; maxWidth += kWidthStep) {
    auto layout = layOut(cells, maxWidth, powerOfTwo);
    // Costs compare by area first, so 64x64 beats 32x128 by its shorter longest side. On a full
    // tie the earlier, narrower attempt stays.
    if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
  }
  return best;
}

}  // namespace

Packing pack(const std::vector<Bitmap>& pictures, PackingRules rules, const std::filesystem::path& origin) {
  std::vector<stbrp_rect> cells;  // one for each distinct picture; its id is that picture's index
  std::vector<std::size_t> cellOfPicture;
  for (int index = 0; const Bitmap& picture : pictures) {
    const auto twin = std::find_if(cells.begin(), cells.end(),
                                   [&](const stbrp_rect& cell) { return pictures[cell.id] == picture; });
    // Without a twin this is the index of the cell about to be added. It has to be taken before
    // `push_back`, which may invalidate `twin`.
    cellOfPicture.push_back(twin - cells.begin());
    if (twin == cells.end()) {
      // With a gutter of 2, a picture of 30x20 takes a cell of 34x24.
      cells.push_back(
          {index, picture.width() + 2 * rules.gutter, picture.height() + 2 * rules.gutter, 0, 0, 0});
    }
    ++index;
  }

  const auto layout = smallestLayout(cells, rules.powerOfTwo);
  if (!layout) throw SourceError(origin, fmt::format("does not fit into {0}x{0} pixels", kMaxTextureSide));

  Packing packing{Bitmap(layout->width, layout->height), {}};
  for (const std::size_t cellIndex : cellOfPicture) {
    // stb_rect_pack gives the cells back in their original order, so the indexes noted earlier
    // still hold.
    const stbrp_rect& cell = layout->cells[cellIndex];
    const Bitmap& picture = pictures[cell.id];
    // A cell at (34, 0) with a gutter of 2 puts the picture at (36, 2).
    const Rect place{cell.x + rules.gutter, cell.y + rules.gutter, picture.width(), picture.height()};
    packing.sheet.paste(picture, place.x, place.y, rules.gutter);
    packing.places.push_back(place);
  }
  return packing;
}

}  // namespace purr::tools
