#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace purr {

/// Holds display objects, the last on top, and keeps them alive. Its bounds are the union of theirs.
class Container : public DisplayObject {
 public:
  ~Container() override;

  /// Makes a child, on top.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return addChild(make<T>(std::forward<Args>(args)...));
  }

  /// Puts `child` on top, taking it from its parent. A move within one stage raises no stage event.
  template <class T>
  T& addChild(const Ref<T>& child) {
    return addChildAt(*child, numChildren());
  }
  DisplayObject& addChild(DisplayObject& child) { return addChildAt(child, numChildren()); }

  /// The same, at `index` from the bottom.
  template <class T>
  T& addChildAt(const Ref<T>& child, int index) {
    return addChildAt(*child, index);
  }
  template <std::derived_from<DisplayObject> T>
  T& addChildAt(T& child, int index) {
    insert(child, index);
    return child;
  }

  void disposeChildren();

  [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return _children; }
  [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
  /// -1 for an object that is not its child.
  [[nodiscard]] int childIndex(const DisplayObject& child) const;
  /// Null when no child has that name.
  [[nodiscard]] DisplayObject* childByName(std::string_view name) const;

  /// Shows and takes touches only inside this rectangle of its own units.
  void setClipRect(std::optional<Rect> clip) { change(_clip, clip); }

  [[nodiscard]] Rect localBounds() const override;

 protected:
  void paint(Painter& painter, const Brush& brush) override;
  [[nodiscard]] DisplayObject* hitLocal(Point local) override;

 private:
  friend class DisplayObject;

  void insert(DisplayObject& child, int index);
  void remove(DisplayObject& child);
  void unlink(DisplayObject& child);
  /// Moves a subtree onto a stage or off it, and then tells each of its members.
  static void announceStage(DisplayObject& root, Stage* stage);
  void moveToStage(Stage* stage, std::vector<Ref<DisplayObject>>& moved) final;
  void releaseContent() final;

  std::vector<Ref<DisplayObject>> _children;
  /// The children it had when it was disposed: a subclass's references to them stay good.
  std::vector<Ref<DisplayObject>> _remains;
  std::optional<Rect> _clip;
};

}  // namespace purr
