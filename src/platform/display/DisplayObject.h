#pragma once

#include <string>

#include "platform/core/Owner.h"
#include "platform/core/Signal.h"
#include "platform/display/Motion.h"
#include "platform/display/Touch.h"
#include "platform/render/Color.h"
#include "platform/render/Matrix.h"

namespace purr {

class ColorMatrix;
class Container;
class Painter;
class Stage;
struct Brush;

/// Something on a stage. Make one with `parent.add<T>(...)` or `make<T>(...)`.
/// `dispose()` takes it off its parent, then ends it and all below it.
class DisplayObject : public Owner {
 public:
  DisplayObject();
  ~DisplayObject() override;

  [[nodiscard]] double x() const { return _position.x; }
  [[nodiscard]] double y() const { return _position.y; }
  /// Where its pivot lies in the parent.
  [[nodiscard]] Point position() const { return _position; }
  void setX(double x) { change(_position.x, x); }
  void setY(double y) { change(_position.y, y); }
  void setPosition(Point position) { change(_position, position); }
  void setPosition(double x, double y) { setPosition({x, y}); }
  void moveBy(double dx, double dy) { setPosition(_position + Point{dx, dy}); }

  [[nodiscard]] double scaleX() const { return _scale.x; }
  [[nodiscard]] double scaleY() const { return _scale.y; }
  void setScaleX(double scale) { change(_scale.x, scale); }
  void setScaleY(double scale) { change(_scale.y, scale); }
  void setScale(double scale) { change(_scale, {scale, scale}); }

  /// In its own, unscaled units.
  [[nodiscard]] Point pivot() const { return _pivot; }
  void setPivot(Point pivot) { change(_pivot, pivot); }
  void setPivot(double x, double y) { setPivot({x, y}); }
  void setPivotX(double x) { change(_pivot.x, x); }
  /// Puts the pivot at the middle of its own bounds.
  void centerPivot() { setPivot(localBounds().center()); }

  /// Radians, clockwise.
  [[nodiscard]] double rotation() const { return _rotation; }
  void setRotation(double rotation) { change(_rotation, rotation); }

  [[nodiscard]] double alpha() const { return _alpha; }
  void setAlpha(double alpha) { change(_alpha, std::clamp(alpha, 0.0, 1.0)); }
  [[nodiscard]] bool visible() const { return _visible; }
  void setVisible(bool visible);
  /// Whether a new touch can begin on it or below it. One already under way goes on.
  [[nodiscard]] bool touchable() const { return _touchable; }
  void setTouchable(bool touchable) { _touchable = touchable; }
  /// Whether it is rubbed rather than pressed, as a card's scratch covers are. A stroke that begins on it
  /// while it is still on its way reaches it once it has come to rest: the stroke's later moves count, from
  /// where it is then, and nothing inside it hears that stroke. Nor does a press on it count as the first of
  /// a series, so a quick series of presses that met it first still reaches what comes to rest there
  /// afterwards.
  [[nodiscard]] bool rubbed() const { return _rubbed; }
  void setRubbed(bool rubbed) { _rubbed = rubbed; }

  /// Recolours it and all below it, until `clearFilter`.
  void setFilter(const ColorMatrix& filter);
  void clearFilter();
  [[nodiscard]] bool hasFilter() const { return _filter != nullptr; }

  [[nodiscard]] const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  /// In its own units.
  [[nodiscard]] virtual Rect localBounds() const = 0;
  /// In its parent's units, as are `width` and `height`.
  [[nodiscard]] Rect bounds() const { return transform().map(localBounds()); }
  [[nodiscard]] Rect stageBounds() const { return stageTransform().map(localBounds()); }
  [[nodiscard]] double width() const { return bounds().width; }
  [[nodiscard]] double height() const { return bounds().height; }
  /// These change the scale.
  void setWidth(double width);
  void setHeight(double height);
  void setSize(double width, double height);

  /// From its own units to its parent's.
  [[nodiscard]] virtual Matrix transform() const;
  [[nodiscard]] Matrix stageTransform() const;
  [[nodiscard]] Point localToGlobal(Point local) const { return stageTransform().map(local); }
  [[nodiscard]] Point globalToLocal(Point global) const { return stageTransform().inverse().map(global); }

  [[nodiscard]] Container* parent() const { return _parent; }
  /// Null while it is on none.
  [[nodiscard]] Stage* stage() const { return _stage; }
  /// Takes it off without disposing it. Keep a `Ref`: without one it ends with this dispatch.
  void removeFromParent();

  /// Starts a tween of this object, which owns it.
  Motion animate(Seconds duration, Transition transition = Transition::Linear) {
    return {*this, tween(duration, transition)};
  }

  /// The topmost object that takes a touch at a point in the parent's units.
  [[nodiscard]] DisplayObject* hitTest(Point inParent);
  /// Whether it and everything above it is visible and touchable, on a stage.
  [[nodiscard]] bool takesTouches() const;
  /// Whether it, or anything above it, is on its way somewhere or waits to set out: then it takes no
  /// press, for the player cannot yet tell where it will be. An endless sway does not count.
  [[nodiscard]] bool moving() const;
  void render(Painter& painter, const Brush& parentBrush);

  Signal<> addedToStage;
  /// Also when it is disposed while on a stage, before its callbacks end.
  Signal<> removedFromStage;
  /// Every report of a touch that began on it or below it.
  Signal<const Touch&> touched;

 protected:
  virtual void paint(Painter& painter, const Brush& brush) = 0;
  /// What a touch at a point in its own units hits: itself inside its bounds, unless overridden.
  [[nodiscard]] virtual DisplayObject* hitLocal(Point local);
  /// The mouse came over it or left. True asks for the hand cursor.
  virtual bool onHover(bool /*over*/) { return false; }
  /// The wheel turned over it, upwards when positive. True when that was used.
  virtual bool onWheel(double /*notches*/) { return false; }

  /// Asks for the screen to be drawn again.
  void invalidate() const;

  template <class T>
  void change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    invalidate();
  }

 private:
  friend class Container;
  friend class Motion;
  friend class Screen;
  friend class Stage;

  /// Counts `tween` among those that change where it is drawn.
  void noteMove(Tween& tween);

  void detach() final { removeFromParent(); }
  virtual void moveToStage(Stage* stage, std::vector<Ref<DisplayObject>>& moved);

  Point _position;
  Point _scale{1, 1};
  Point _pivot;
  double _rotation = 0;
  double _alpha = 1;
  bool _visible = true;
  bool _touchable = true;
  bool _rubbed = false;
  Container* _parent = nullptr;
  Stage* _stage = nullptr;
  std::unique_ptr<ColorMatrix> _filter;
  std::string _name;
  std::vector<std::weak_ptr<const Animatable>> _moves;
};

}  // namespace purr
