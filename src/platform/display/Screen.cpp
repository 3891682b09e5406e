#include "platform/display/Screen.h"

#include "platform/core/Context.h"
#include "platform/core/Numbers.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTexture.h"

namespace purr {

Screen::Screen(int stageWidth, int stageHeight) {
  const Point size{static_cast<double>(stageWidth), static_cast<double>(stageHeight)};
  _gpu = make<Stage>(size);
  _native = make<Stage>(size);
}

Screen& Screen::open(int stageWidth, int stageHeight) {
  return Context::current().emplace<Screen>(stageWidth, stageHeight);
}

void Screen::onDispose() {
  _native->dispose();
  _gpu->dispose();
}

double Screen::scaleFor(int width, int height) const {
  return std::min(width / _gpu->stageWidth(), height / _gpu->stageHeight());
}

bool Screen::needsDrawing() const {
  return _gpu->_changed || _native->_changed || _textureChangesDrawn != appState<Painter>().textureChanges();
}

void Screen::draw(int width, int height) {
  auto& painter = appState<Painter>();
  painter.beginWindow(width, height);
  paint(painter, scaleFor(width, height));
  _gpu->_changed = _native->_changed = false;
  _textureChangesDrawn = painter.textureChanges();
}

Bitmap Screen::capture() {
  const RenderTexture picture(toInt(_gpu->stageWidth()), toInt(_gpu->stageHeight()));
  auto& painter = appState<Painter>();
  painter.begin(picture, true);
  paint(painter, 1);
  return picture.read();
}

void Screen::paint(Painter& painter, double scale) {
  // What waits beside the stage must not show in a window of another shape.
  const Rect shown{0, 0, _gpu->stageWidth() * scale, _gpu->stageHeight() * scale};
  const Brush brush{.transform = Matrix::scaling(scale), .clip = &shown};
  _gpu->render(painter, brush);
  _native->render(painter, brush);
  painter.end();
}

DisplayObject* Screen::hitTest(Point point) const {
  if (!Rect{0, 0, _gpu->stageWidth(), _gpu->stageHeight()}.contains(point)) return nullptr;
  DisplayObject* hit = _native->hitTest(point);
  if (!hit) hit = _gpu->hitTest(point);
  // What is still on its way covers what lies below it, but takes nothing itself.
  return hit && !hit->moving() ? hit : nullptr;
}

DisplayObject* Screen::pressed(Point point, bool repeats) const {
  return ignores(point, repeats) ? nullptr : hitTest(point);
}

bool Screen::ignores(Point point, bool repeats) const {
  DisplayObject* hit = hitTest(point);
  if (repeats && hit != _firstPressed.get()) return true;
  const Seconds now = Context::current().scheduler().now();
  return hit && std::ranges::any_of(_uncovered, [&](const Uncovered& uncovered) {
           return now < uncovered.until && hit->stage() == uncovered.stage && uncovered.area.contains(point);
         });
}

void Screen::uncover(const Stage& stage, const Rect& area) {
  const Seconds now = Context::current().scheduler().now();
  std::erase_if(_uncovered, [now](const Uncovered& uncovered) { return uncovered.until <= now; });
  _uncovered.push_back({&stage, area, now + _doubleClickTime});
}

void Screen::cover(const Stage& stage) {
  std::erase_if(_uncovered, [&stage](const Uncovered& uncovered) { return uncovered.stage == &stage; });
}

void Screen::touch(int id, TouchPhase phase, Point position, bool repeats) {
  if (phase == TouchPhase::Began) {
    touch(id, TouchPhase::Cancelled, position);  // its last end never came
    DisplayObject* target = pressed(position, repeats);
    if (!repeats) _firstPressed = target ? Weak(*target) : Weak<DisplayObject>();
    ActiveTouch& begun = _touches[id] = {{}, position};
    for (DisplayObject* object = target; object; object = object->parent()) {
      begun.chain.emplace_back(*object);
    }
  }

  const auto found = _touches.find(id);
  if (found == _touches.end()) return;
  const Touch touch{id, phase, position, std::exchange(found->second.position, position)};
  const auto chain = found->second.chain;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches.erase(found);
  report(chain, touch);
}

void Screen::cancelTouches() {
  while (!_touches.empty()) {
    const auto& [id, active] = *_touches.begin();
    touch(id, TouchPhase::Cancelled, active.position);
  }
}

void Screen::claimTouch(int id, const DisplayObject& claimant) {
  const auto found = _touches.find(id);
  if (found == _touches.end()) return;
  auto& [chain, position] = found->second;
  const auto kept = std::ranges::find(chain, &claimant, &Weak<DisplayObject>::get);
  const std::vector below(chain.begin(), kept);
  chain.erase(chain.begin(), kept);
  report(below, {id, TouchPhase::Cancelled, position, position});
}

void Screen::report(const std::vector<Weak<DisplayObject>>& chain, const Touch& touch) {
  for (const auto& object : chain) {
    if (object && object->stage()) object->touched.emit(touch);
  }
}

bool Screen::hover(std::optional<Point> position) {
  DisplayObject* hit = position ? hitTest(*position) : nullptr;
  if (_hovered && _hovered.get() != hit) _hovered->onHover(false);
  _hovered = hit ? Weak(*hit) : Weak<DisplayObject>();
  return hit && hit->onHover(true);
}

void Screen::wheel(Point position, double notches) {
  DisplayObject* object = hitTest(position);
  while (object && !object->onWheel(notches)) object = object->parent();
}

}  // namespace purr
