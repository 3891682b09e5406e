/*
 * Keeps what the stamps have cleared in two grids over one bitmap. Cells half a radius wide hold
 * the stamps that cut them and answer for single points; samples one radius apart are counted for
 * the share. A new stamp goes into both through forSquaresNear, which visits just the squares
 * within its reach, so the size of the picture does not matter to its cost.
 */
#include "game/scratch/ScratchRecord.h"

#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

/// Small enough for a stamp to swallow the cells round its centre.
constexpr double kCellsPerRadius = 2;

// A part of a square at the edge counts as a whole one: a length of 250 in steps of 100 gives 3.
int countSteps(double length, double step) {
  return toInt(std::ceil(length / step));
}

/// Visits those squares of a grid over `bitmap` that lie within `reach` of `center` on both axes.
template <class Visit>
void forSquaresNear(const Bitmap& bitmap, double side, Point center, double reach, Visit visit) {
  // With squares of 10, a stamp at 35 that reaches 20 visits columns 1 to 5, or 1 to 3 if the
  // picture is 40 wide. Far outside the picture, first exceeds last and nothing is visited.
  const auto first = [=](double at) { return std::max(0, toInt(std::floor((at - reach) / side))); };
  const auto last = [=](double at, int length) {
    return std::min(countSteps(length, side) - 1, toInt(std::floor((at + reach) / side)));
  };
  const int firstColumn = first(center.x);
  const int lastColumn = last(center.x, bitmap.width());
  const int lastRow = last(center.y, bitmap.height());
  for (int row = first(center.y); row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) visit(column, row);
  }
}

}  // namespace

// The radius must be above 0, as it divides the lengths and steps the loops below. The members are
// computed from one another, so their order of declaration matters.
ScratchRecord::ScratchRecord(Bitmap bitmap, int radius)
    : _bitmap(std::move(bitmap)),
      _radius(radius),
      _sideCell(radius / kCellsPerRadius),
      _cCellAcross(countSteps(_bitmap.width(), _sideCell)),
      _cSampleAcross(countSteps(_bitmap.width(), radius)),
      _cells(static_cast<std::size_t>(_cCellAcross) * countSteps(_bitmap.height(), _sideCell)) {
  for (int y = 0; y < _bitmap.height(); y += radius) {
    for (int x = 0; x < _bitmap.width(); x += radius) {
      // Clear pixels count as scratched from the start, so a picture's transparent surroundings
      // need no rubbing. The samples are stored row by row, as addToSample looks them up.
      const bool fClear = _bitmap.pixelAt(x, y).alpha == 0;
      _rgfSampleScratched.push_back(fClear);
      if (fClear) ++_cSampleScratched;
    }
  }
}

void ScratchRecord::add(Point stamp) {
  forSquaresNear(_bitmap, _sideCell, stamp, _radius,
                 [&](int column, int row) { addToCell(column, row, stamp); });
  forSquaresNear(_bitmap, _radius, stamp, _radius,
                 [&](int column, int row) { addToSample(column, row, stamp); });
}

Pixel ScratchRecord::pixelLeftAt(Point point) const {
  const Pixel pixel = _bitmap.pixelAt(toInt(std::floor(point.x)), toInt(std::floor(point.y)));
  if (pixel.alpha == 0) return {};

  // This index holds only for points inside the picture; pixelAt has to answer the others with a
  // clear pixel, so that they return above.
  const Cell& cell = _cells[toInt(point.y / _sideCell) * _cCellAcross + toInt(point.x / _sideCell)];
  // Newest first: what is asked about lies under the finger, where the last stamps fell.
  const bool fScratched = cell.fSwallowed || std::any_of(cell.stamps.rbegin(), cell.stamps.rend(),
                                                         [&](Point stamp) { return fReaches(stamp, point); });
  return fScratched ? Pixel{} : pixel;
}

double ScratchRecord::shareScratched() const {
  if (_rgfSampleScratched.empty()) return 0;
  return _cSampleScratched / static_cast<double>(_rgfSampleScratched.size());
}

bool ScratchRecord::fReaches(Point stamp, Point point) const {
  const Point apart = point - stamp;
  // A point exactly on the rim is not reached: with radius 5, one that is 3 and 4 away gives 25 <
  // 25.
  return apart.x * apart.x + apart.y * apart.y < _radius * _radius;
}

void ScratchRecord::addToCell(int column, int row, Point stamp) {
  Cell& cell = _cells[row * _cCellAcross + column];
  if (cell.fSwallowed) return;

  const Rect area{column * _sideCell, row * _sideCell, _sideCell, _sideCell};
  const Point nearest{std::clamp(stamp.x, area.x, area.right()), std::clamp(stamp.y, area.y, area.bottom())};
  const Point farthest{stamp.x < area.center().x ? area.right() : area.x,
                       stamp.y < area.center().y ? area.bottom() : area.y};
  // A disc that holds the farthest corner holds the whole square. A stamp inside the cell does so
  // at once, since the diagonal is just 0.71 of the radius; this keeps the lists short.
  if (fReaches(stamp, farthest)) {
    cell = {{}, true};
  } else if (fReaches(stamp, nearest)) {
    cell.stamps.push_back(stamp);
  }
}

void ScratchRecord::addToSample(int column, int row, Point stamp) {
  // In a vector of bool this is a proxy for the stored bit, not a copy, so the assignment below
  // changes the vector.
  auto fScratched = _rgfSampleScratched[row * _cSampleAcross + column];
  if (fScratched || !fReaches(stamp, Point{1.0 * column, 1.0 * row} * _radius)) return;
  fScratched = true;
  ++_cSampleScratched;
}

}  // namespace purr::game
