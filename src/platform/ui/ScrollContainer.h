#pragma once

#include "platform/display/Container.h"

namespace purr {

/// A window onto a column that scrolls up and down by drag, throw and wheel. It measures its window.
class ScrollContainer : public Container {
 public:
  ScrollContainer(double width, double height, double gap = 0, double padding = 0);

  /// Puts `item` at the end of the column, by its present height. Only its y is set.
  /// The container becomes its grandparent.
  void addItem(const Ref<DisplayObject>& item);

  [[nodiscard]] double scrollPosition() const { return -_content.y(); }
  [[nodiscard]] double maxScrollPosition() const { return std::max(0.0, _contentHeight - _window.height); }
  /// Glides to a position, as near as the column allows.
  void scrollTo(double position, Seconds duration = 0.5s);
  /// Glides until `item` is at the top.
  void scrollToItem(const DisplayObject& item) { scrollTo(item.y() - _padding); }
  /// Takes a scroll that is still moving to its end at once.
  void completeScroll();

  [[nodiscard]] Rect localBounds() const override { return _window; }

  Signal<> scrolled;

 protected:
  [[nodiscard]] Container& content() const { return _content; }
  void setContentHeight(double height) { _contentHeight = height; }

  [[nodiscard]] DisplayObject* hitLocal(Point local) override;
  bool onWheel(double notches) override;

 private:
  struct Drag {
    int touchId = 0;
    double startY = 0;
    double lastY = 0;
    bool scrolls = false;
    /// Units a second, smoothed over the last frames.
    double speed = 0;
    Task speedometer;
  };

  void onTouch(const Touch& touch);
  void beginDrag(int touchId, double y);
  void continueDrag(double y);
  void endDrag();
  void setScrollPosition(double position);

  Rect _window;
  Container& _content;
  double _gap;
  double _padding;
  double _contentHeight = 0;
  std::optional<Drag> _drag;
  Task _glide;
  double _glideEnd = 0;
};

}  // namespace purr
