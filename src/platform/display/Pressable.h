#pragma once

#include "platform/display/Container.h"

namespace purr {

/// What all buttons share: pressed by one touch, triggered when that ends on it. Its children take none.
class Pressable : public Container {
 public:
  Pressable();

  [[nodiscard]] bool enabled() const { return _enabled; }
  /// A disabled one still stops touches, and does nothing with them.
  void setEnabled(bool enabled);

  /// Does what a press does, when it is enabled and on a stage.
  void trigger();

  /// Its stage's `triggered` follows.
  Signal<> triggered;

 protected:
  [[nodiscard]] bool isDown() const { return _down; }
  /// Shows the state after `isDown` or `enabled` has changed.
  virtual void showState() {}
  /// What takes a touch, in its own units.
  [[nodiscard]] virtual Rect touchArea() const { return localBounds(); }

  [[nodiscard]] DisplayObject* hitLocal(Point local) override;
  bool onHover(bool /*over*/) override { return _enabled; }

 private:
  void onTouch(const Touch& touch);
  void release();
  void setDown(bool down);

  std::optional<int> _touchId;
  bool _enabled = true;
  bool _down = false;
};

}  // namespace purr
