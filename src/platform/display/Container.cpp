/*
 * Keeps an ordered list of children and passes drawing, touches and stage changes on to them.
 * insert and remove change the links first and announce the stage afterwards, so listeners find
 * the tree already settled. Painting goes from the first child to the last and touch testing the
 * other way, so the topmost object wins.
 */
#include "platform/display/Container.h"

#include <stdexcept>

#include "platform/core/Context.h"
#include "platform/render/Painter.h"

namespace purr {

// Others may still hold a child, so its pointer to this container must not outlive it.
Container::~Container() {
  for (const auto& child : _children) child->_parent = nullptr;
}

void Container::insert(DisplayObject& child, int index) {
  for (const DisplayObject* above = this; above; above = above->_parent) {
    if (above == &child) throw std::invalid_argument("An object cannot be put inside itself");
  }
  if (disposed()) child.dispose();
  if (child.disposed()) return;

  // A move within one stage neither leaves it nor reaches it.
  Ref<DisplayObject> kept = refTo(child);
  // Unlinking drops the old parent's reference, which kept makes up for. It also comes before the
  // clamp: moving one of three children to index 3 leaves two, so it lands at 2.
  if (child._parent) child._parent->unlink(child);
  _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(kept));
  child._parent = this;
  child.invalidate();
  if (child._stage != _stage) announceStage(child, _stage);
}

void Container::remove(DisplayObject& child) {
  holdUntilIdle(refTo(child));
  unlink(child);
  if (child._stage) announceStage(child, nullptr);
}

void Container::unlink(DisplayObject& child) {
  // Must come while the parent is still linked, as invalidate looks for hidden parents on the way
  // up.
  child.invalidate();
  child._parent = nullptr;
  _children.erase(_children.begin() + childIndex(child));
}

// Moves the whole subtree before the first listener runs. The references in moved keep each object
// alive whatever a listener removes.
void Container::announceStage(DisplayObject& root, Stage* stage) {
  std::vector<Ref<DisplayObject>> moved;
  root.moveToStage(stage, moved);
  root.invalidate();
  // Children hear of a removal first: a parent that disposes itself on hearing would end their listeners.
  if (!stage) std::reverse(moved.begin(), moved.end());
  for (const auto& object : moved) {
    if (stage && object->_stage != stage) continue;  // an earlier listener has taken it off again
    reportingErrors([&] { (stage ? object->addedToStage : object->removedFromStage).emit(); });
  }
}

void Container::moveToStage(Stage* stage, std::vector<Ref<DisplayObject>>& moved) {
  DisplayObject::moveToStage(stage, moved);
  for (const auto& child : _children) child->moveToStage(stage, moved);
}

void Container::disposeChildren() {
  // A copy, since disposing a child may change _children; the parent check then skips those
  // already taken elsewhere.
  const auto children = _children;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->_parent == this) (*child)->dispose();
  }
}

void Container::releaseContent() {
  _remains = _children;
  disposeChildren();
}

int Container::childIndex(const DisplayObject& child) const {
  int index = numChildren() - 1;
  while (index >= 0 && _children[index].get() != &child) --index;
  return index;
}

DisplayObject* Container::childByName(std::string_view name) const {
  const auto found =
      std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
  return found == _children.end() ? nullptr : found->get();
}

Rect Container::localBounds() const {
  std::optional<Rect> all;
  for (const auto& child : _children) {
    const Rect bounds = child->bounds();
    // An empty child is skipped, or its mere position would stretch the union.
    if (bounds.width > 0 || bounds.height > 0) all = all ? all->united(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

void Container::paint(Painter& painter, const Brush& brush) {
  Brush inner = brush;
  Rect clip;
  // The clip is mapped by the brush's transform and narrowed by the inherited one. inner points at
  // this local, so the pointer is good only during this call.
  if (_clip) {
    clip = brush.transform.map(*_clip);
    if (brush.clip) clip = clip.intersected(*brush.clip);
    inner.clip = &clip;
  }
  for (const auto& child : _children) child->render(painter, inner);
}

DisplayObject* Container::hitLocal(Point local) {
  if (_clip && !_clip->contains(local)) return nullptr;
  for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
    if (DisplayObject* hit = (*child)->hitTest(local)) return hit;
  }
  return nullptr;
}

}  // namespace purr
