/*
 * Holds two stages of one size, draws `_native` over `_gpu` and asks it first for hits, and passes
 * touches, hover and wheel to what lies there. The beginning of a touch fixes its chain, from the
 * target up through its parents, and later reports go to that chain wherever the pointer is.
 * Before a press is delivered, `ignores` weighs it against the series it belongs to and the areas
 * that `uncover` has recorded.
 */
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
  // The smaller ratio lets the whole stage fit: 800 by 600 in a window of 1600 by 900 gives min(2,
  // 1.5) = 1.5.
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
  // The changed flags stay as they are, so a capture does not stand in for a due redraw of the
  // window.
  paint(painter, 1);
  return picture.read();
}

// The caller has begun the painter's target and this ends it, which is why `capture` reads the
// picture afterwards.
void Screen::paint(Painter& painter, double scale) {
  // What waits beside the stage must not show in a window of another shape.
  const Rect shown{0, 0, _gpu->stageWidth() * scale, _gpu->stageHeight() * scale};
  const Brush brush{.transform = Matrix::scaling(scale), .clip = &shown};
  _gpu->render(painter, brush);
  _native->render(painter, brush);
  painter.end();
}

DisplayObject* Screen::topmost(Point point) const {
  if (!Rect{0, 0, _gpu->stageWidth(), _gpu->stageHeight()}.contains(point)) return nullptr;
  DisplayObject* hit = _native->hitTest(point);
  return hit ? hit : _gpu->hitTest(point);
}

DisplayObject* Screen::hitTest(Point point) const {
  DisplayObject* hit = topmost(point);
  // What is still on its way covers what lies below it, but takes nothing itself.
  return hit && !hit->moving() ? hit : nullptr;
}

// The nearest rubbed object decides. `moving` also counts what is above an object, so when this
// one rests, no rubbed parent can be on its way either.
DisplayObject* Screen::landing(Point point) const {
  for (DisplayObject* object = topmost(point); object; object = object->parent()) {
    if (object->rubbed()) return object->moving() ? object : nullptr;
  }
  return nullptr;
}

// Refuses a press for one of two reasons: its series first reached something else, or it falls
// where a close has just uncovered what it would hit. `noteReached` keeps the state for the first,
// `uncover` for the second.
bool Screen::ignores(Point point, bool repeats) const {
  DisplayObject* hit = hitTest(point);
  // What the series reached first may have gone with what it closed: then nothing is the same again.
  if (repeats && _seriesReached && hit != _firstPressed.get()) return true;
  return hit && uncovered(point, *hit);
}

bool Screen::uncovered(Point point, const DisplayObject& hit) const {
  const Seconds now = Context::current().scheduler().now();
  // A cover that came up after the closed one and takes touches at this point lifts the refusal:
  // rank 3 shields an area left by rank 2.
  const auto above = [&](unsigned rank) {
    return std::ranges::any_of(_covers, [&](const Cover& cover) {
      return cover.rank > rank && cover.object && cover.object->takesTouches() &&
             cover.object->stageBounds().contains(point);
    });
  };
  return std::ranges::any_of(_uncovered, [&](const Uncovered& uncovered) {
    return now < uncovered.until && hit.stage() == uncovered.stage && uncovered.area.contains(point) &&
           !above(uncovered.rank);
  });
}

void Screen::cover(DisplayObject& cover) {
  // One that has left stays known until it ends, since its close may be told after the next cover came up.
  std::erase_if(_covers, [&cover](const Cover& shown) { return !shown.object || shown.address == &cover; });
  // A cover shown again has lost its old entry above, so `uncover` finds its new, higher rank.
  _covers.push_back({cover, &cover, ++_coversShown});
}

void Screen::uncover(const DisplayObject& closed, const Stage& stage, const Rect& area) {
  // A close brought about by a key leaves no second click to hold back.
  if (_pressingKey) return;
  const auto found = std::ranges::find(_covers, &closed, &Cover::address);
  // What never showed as a cover lies below only what comes up after its close.
  const unsigned rank = found != _covers.end() ? found->rank : _coversShown;
  const Seconds now = Context::current().scheduler().now();
  std::erase_if(_uncovered, [now](const Uncovered& uncovered) { return uncovered.until <= now; });
  _uncovered.push_back({&stage, area, now + _doubleClickTime, rank});
}

void Screen::pressKey(const Callback& press) {
  // The former value is put back, also after an exception, so a nested call does not end the outer
  // one's key press.
  const bool before = std::exchange(_pressingKey, true);
  try {
    press();
  } catch (...) {
    _pressingKey = before;
    throw;
  }
  _pressingKey = before;
}

void Screen::noteReached(DisplayObject* target, bool repeats) {
  if (!repeats) {
    _seriesReached = false;
    _firstPressed = {};
  }
  // A press that nothing hears, such as one on a backdrop, or one that only rubs, can have started or
  // uncovered nothing.
  bool heard = false;
  for (const DisplayObject* object = target; object && !heard; object = object->parent()) {
    heard = object->touched.connected() && !object->rubbed();
  }
  // The first heard press of a series is kept. After backdrop, button, a third quick press counts
  // only if it hits that button again.
  if (heard && !std::exchange(_seriesReached, true)) _firstPressed = *target;
}

void Screen::begin(ActiveTouch& touch, DisplayObject* target) {
  // Innermost first, an order `claimTouch` relies on. A null target leaves the chain empty.
  for (DisplayObject* object = target; object; object = object->parent()) touch.chain.emplace_back(*object);
}

bool Screen::land(ActiveTouch& touch, Point position) {
  DisplayObject* landing = touch.landing.get();
  if (!landing || !landing->stage()) {
    touch.landing = {};
    return false;
  }
  // `landing` stays set here, so the next move tries again; once it has left the stage, the wait
  // is over for good.
  if (landing->moving() || ignores(position, touch.repeats)) return false;
  DisplayObject* hit = hitTest(position);
  const DisplayObject* inside = hit;
  while (inside && inside != landing) inside = inside->parent();
  // The pointer is beside the landing, or something else lies over it.
  if (!inside) return false;
  touch.landing = {};
  // The stroke reaches the landing alone, whatever inside it lies under the pointer.
  noteReached(landing, /*repeats=*/true);
  begin(touch, landing);
  return true;
}

void Screen::touch(int id, TouchPhase phase, Point position, bool repeats) {
  if (phase == TouchPhase::Began) {
    touch(id, TouchPhase::Cancelled, position);  // its last end never came
    ActiveTouch& begun = _touches[id] = {{}, position, {}, repeats};
    const bool refused = ignores(position, repeats);
    DisplayObject* target = refused ? nullptr : hitTest(position);
    noteReached(target, repeats);
    begin(begun, target);
    // A landing is sought just for a press that was not refused and reached nothing.
    if (DisplayObject* later = refused || !begun.chain.empty() ? nullptr : landing(position)) {
      begun.landing = *later;
    }
  }

  const auto found = _touches.find(id);
  if (found == _touches.end()) return;
  ActiveTouch& active = found->second;
  TouchPhase reported = phase;
  if (phase == TouchPhase::Moved && active.landing && land(active, position)) {
    reported = TouchPhase::Began;
    // The stroke starts here, so its first report shows no jump from where the pointer went down.
    active.position = position;
  }
  const Touch touch{id, reported, position, std::exchange(active.position, position)};
  // Copied, and the entry of a finished touch erased, before any listener runs: one may call back
  // into `claimTouch` or `cancelTouches` and change the map.
  const auto chain = active.chain;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches.erase(found);
  report(chain, touch);
}

void Screen::cancelTouches() {
  // Starts from the front each time, since listeners may change the map; each cancel erases its
  // own entry.
  while (!_touches.empty()) {
    const auto& [id, active] = *_touches.begin();
    touch(id, TouchPhase::Cancelled, active.position);
  }
}

void Screen::claimTouch(int id, const DisplayObject& claimant) {
  const auto found = _touches.find(id);
  if (found == _touches.end()) return;
  ActiveTouch& active = found->second;
  // When a list claims a touch on the chain label, button, list, the label and button hear a
  // cancel and the list goes on. A claimant outside the chain cancels it for all.
  const auto kept = std::ranges::find(active.chain, &claimant, &Weak<DisplayObject>::get);
  const std::vector below(active.chain.begin(), kept);
  active.chain.erase(active.chain.begin(), kept);
  report(below, {id, TouchPhase::Cancelled, active.position, active.position});
}

void Screen::report(const std::vector<Weak<DisplayObject>>& chain, const Touch& touch) {
  for (const auto& object : chain) {
    // Checked at each step, as an earlier listener may have disposed the next object or taken it
    // off the stage.
    if (object && object->stage()) object->touched.emit(touch);
  }
}

bool Screen::hover(std::optional<Point> position) {
  DisplayObject* hit = position ? hitTest(*position) : nullptr;
  if (_hovered && _hovered.get() != hit) _hovered->onHover(false);
  _hovered = hit ? Weak(*hit) : Weak<DisplayObject>();
  // Asked anew on each call, even over the same object, because its answer can change, as when a
  // button is disabled.
  return hit && hit->onHover(true);
}

void Screen::wheel(Point position, double notches) {
  // The innermost object is asked first, then its parents until one uses the turn.
  DisplayObject* object = hitTest(position);
  while (object && !object->onWheel(notches)) object = object->parent();
}

}  // namespace purr
