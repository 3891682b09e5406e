#pragma once

#include <map>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"

namespace purr {

/// The two stages, with the drawing of both and the routing of touches, mouse and wheel to them.
/// The app's is `service<Screen>()`. All points are on the stage.
class Screen final : public Owner {
 public:
  Screen(int stageWidth, int stageHeight);

  /// Gives the running app its screen.
  static Screen& open(int stageWidth, int stageHeight);

  [[nodiscard]] Stage& gpuStage() const { return *_gpu; }
  [[nodiscard]] Stage& nativeStage() const { return *_native; }

  /// By how much a window of that many pixels magnifies the stage, which shows whole at its top left.
  [[nodiscard]] double scaleFor(int width, int height) const;
  /// Whether anything that shows has changed since the last `draw`.
  [[nodiscard]] bool needsDrawing() const;
  /// Draws both stages into a window of that many pixels.
  void draw(int width, int height);
  /// What a window of the stage's size would show.
  [[nodiscard]] Bitmap capture();

  /// The topmost object that a new touch there would begin on; null when there is none, or when the topmost
  /// is `moving`.
  [[nodiscard]] DisplayObject* hitTest(Point point) const;
  /// What a press there reaches; null when it `ignores` it.
  [[nodiscard]] DisplayObject* pressed(Point point, bool repeats) const;
  /// Whether a press there is to do nothing at all. One that `repeats` the press before it, as the second
  /// press of a double-click does, reaches only what that first press reached, so that it never acts on what
  /// the first one uncovered or brought up. Nor does any press reach what was `uncover`ed just now.
  [[nodiscard]] bool ignores(Point point, bool repeats) const;

  /// The longest gap between the presses of a double-click; the desktop's, where it says.
  [[nodiscard]] Seconds doubleClickTime() const { return _doubleClickTime; }
  /// No shorter than half a second, the most common setting, whatever the desktop says.
  void setDoubleClickTime(Seconds time) { _doubleClickTime = std::max(time, kShortestDoubleClick); }
  /// What covered `area` of `stage` has gone. For the double-click time, a press that lands there reaches
  /// nothing, since the player may have meant it for the cover: the second click of a slow double-click.
  void uncover(const Stage& stage, const Rect& area);
  /// A new cover has come up over `stage`, such as a message that a closing form leads to: it takes presses
  /// at once, since it is what the player sees there now.
  void cover(const Stage& stage);
  /// Reports a touch to the object it began on and to those above that, as far as they are still on stage.
  void touch(int id, TouchPhase phase, Point position, bool repeats = false);
  void cancelTouches();
  /// Cancels a touch for everything below `claimant`.
  void claimTouch(int id, const DisplayObject& claimant);
  /// The mouse rests there, or has left the window. True when it should show as a hand.
  bool hover(std::optional<Point> position);
  void wheel(Point position, double notches);

 private:
  static constexpr Seconds kShortestDoubleClick = 500ms;

  struct Uncovered {
    const Stage* stage;
    Rect area;
    Seconds until;
  };

  struct ActiveTouch {
    /// From its target up to the stage.
    std::vector<Weak<DisplayObject>> chain;
    Point position;
  };

  void onDispose() override;
  void paint(Painter& painter, double scale);
  static void report(const std::vector<Weak<DisplayObject>>& chain, const Touch& touch);

  Ref<Stage> _gpu;
  Ref<Stage> _native;
  std::map<int, ActiveTouch> _touches;
  Weak<DisplayObject> _hovered;
  /// What the last press that repeated none reached.
  Weak<DisplayObject> _firstPressed;
  Seconds _doubleClickTime = kShortestDoubleClick;
  std::vector<Uncovered> _uncovered;
  unsigned _textureChangesDrawn = 0;
};

}  // namespace purr
