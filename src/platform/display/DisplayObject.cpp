/*
 * Gives display objects their placement, touch testing, drawing and change reports. render passes
 * transform, alpha and filter down in a Brush, while hitTest takes a point down through inverse
 * transforms. stageTransform, takesTouches and moving look up through the parents instead.
 * invalidate ends in a single flag on the Stage, set only when the object and its parents are
 * visible.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"

namespace purr {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

void DisplayObject::setVisible(bool visible) {
  if (_visible == visible) return;
  invalidate();  // counts when it is being hidden
  _visible = visible;
  // Counts when it is being shown, as invalidate ignores a hidden object.
  invalidate();
}

void DisplayObject::setFilter(const ColorMatrix& filter) {
  _filter = std::make_unique<ColorMatrix>(filter);
  invalidate();
}

void DisplayObject::clearFilter() {
  if (std::exchange(_filter, nullptr)) invalidate();
}

// Measures the width at scale 1, puts the old scale back and then sets the one that fits, keeping
// a mirrored object mirrored. At scale -2 and 50 wide unscaled, a width of 25 gives -0.5. An
// object without width keeps its scale.
void DisplayObject::setWidth(double width) {
  const double sign = _scale.x < 0 ? -1 : 1;
  const double before = std::exchange(_scale.x, 1);
  const double unscaled = this->width();
  _scale.x = before;
  if (unscaled > 0) setScaleX(sign * width / unscaled);
}

void DisplayObject::setHeight(double height) {
  const double sign = _scale.y < 0 ? -1 : 1;
  const double before = std::exchange(_scale.y, 1);
  const double unscaled = this->height();
  _scale.y = before;
  if (unscaled > 0) setScaleY(sign * height / unscaled);
}

void DisplayObject::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

Matrix DisplayObject::transform() const {
  Point xAxis{_scale.x, 0};
  Point yAxis{0, _scale.y};
  if (_rotation != 0) {
    const Point turned{std::cos(_rotation), std::sin(_rotation)};
    xAxis = turned * _scale.x;
    yAxis = Point{-turned.y, turned.x} * _scale.y;
  }
  // Puts the pivot at _position: with position (100, 50), scale 2 and pivot (10, 5) the origin is
  // (80, 40), and (10, 5) maps back to (100, 50).
  const Point origin = _position - xAxis * _pivot.x - yAxis * _pivot.y;
  return {{xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1}};
}

Matrix DisplayObject::stageTransform() const {
  return _parent ? _parent->stageTransform() * transform() : transform();
}

void DisplayObject::removeFromParent() {
  if (_parent) _parent->remove(*this);
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
  // A scale of 0 has no inverse, so it must be turned away before the next line.
  if (!_visible || !_touchable || _scale.x == 0 || _scale.y == 0) return nullptr;
  return hitLocal(transform().inverse().map(inParent));
}

DisplayObject* DisplayObject::hitLocal(Point local) {
  return localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::takesTouches() const {
  return _stage && _visible && _touchable && (!_parent || _parent->takesTouches());
}

// A parent's tween counts too, since it carries this object along. Endless ones are left out, as
// waiting for them would not end.
bool DisplayObject::moving() const {
  for (const DisplayObject* object = this; object; object = object->_parent) {
    for (const auto& weak : object->_moves) {
      const auto move = std::static_pointer_cast<const Tween>(weak.lock());
      if (move && move->pending() && !move->endless()) return true;
    }
  }
  return false;
}

void DisplayObject::noteMove(Tween& tween) {
  std::erase_if(_moves, [](const auto& move) { return move.expired(); });
  if (!_moves.empty() && _moves.back().lock().get() == &tween) return;  // a second number of the same tween
  _moves.push_back(std::static_pointer_cast<const Tween>(tween.shared_from_this()));
}

void DisplayObject::render(Painter& painter, const Brush& parentBrush) {
  // Written as a negation so that an alpha that is not a number is refused as well.
  if (!_visible || !(_alpha > 0) || _scale.x == 0 || _scale.y == 0) return;
  Brush brush = parentBrush;
  brush.transform = parentBrush.transform * transform();
  brush.alpha *= _alpha;
  // The nearest filter replaces an inherited one; the two are not combined.
  if (_filter) brush.filter = _filter.get();
  paint(painter, brush);
}

void DisplayObject::invalidate() const {
  if (!_stage || _stage->_changed) return;
  for (const DisplayObject* object = this; object; object = object->_parent) {
    if (!object->_visible) return;
  }
  _stage->_changed = true;
}

// Adds the object itself before Container adds its children, the parent-first order that
// announceStage reverses for removals.
void DisplayObject::moveToStage(Stage* stage, std::vector<Ref<DisplayObject>>& moved) {
  _stage = stage;
  moved.push_back(refTo(*this));
}

}  // namespace purr
