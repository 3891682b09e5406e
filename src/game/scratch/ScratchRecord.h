#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

namespace purr::game {

/// Knows what has been scratched off a picture: its clear pixels, and every point that lies nearer to a
/// stamp than the radius. Its answers are exact, and take no longer as the stamps pile up.
class ScratchRecord {
 public:
  ScratchRecord(Bitmap bitmap, int radius);

  void add(Point stamp);

  /// The picture's pixel at a point; clear where that is scratched.
  [[nodiscard]] Pixel pixelLeftAt(Point point) const;
  /// The scratched share of a grid of samples, one radius apart; 0 for a picture of no size.
  [[nodiscard]] double shareScratched() const;

 private:
  /// A square of the picture, with the stamps that cut it. One that swallows it whole replaces them all.
  struct Cell {
    std::vector<Point> stamps;
    bool fSwallowed = false;
  };

  [[nodiscard]] bool fReaches(Point stamp, Point point) const;
  void addToCell(int column, int row, Point stamp);
  void addToSample(int column, int row, Point stamp);

  Bitmap _bitmap;
  int _radius;
  double _sideCell;
  int _cCellAcross;
  int _cSampleAcross;
  std::vector<Cell> _cells;
  std::vector<bool> _rgfSampleScratched;
  int _cSampleScratched = 0;
};

}  // namespace purr::game
