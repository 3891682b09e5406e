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
  /// Whether a press there is to do nothing at all. Once a press has reached something that hears it, a
  /// press that `repeats` it, as the second press of a double-click does, reaches only that, so that it
  /// never acts on what the first one uncovered or brought up; while the presses before it reached nothing
  /// that heard them, or only what is `rubbed`, it is a press of its own. Nor does any press reach what was
  /// `uncover`ed just now.
  [[nodiscard]] bool ignores(Point point, bool repeats) const;

  /// The longest gap between the presses of a double-click; the desktop's, where it says.
  [[nodiscard]] Seconds doubleClickTime() const { return _doubleClickTime; }
  /// No shorter than half a second, the most common setting, whatever the desktop says.
  void setDoubleClickTime(Seconds time) { _doubleClickTime = std::max(time, kShortestDoubleClick); }
  /// `cover`, such as a dialog, has come up on top of all that is there. Where it lies it takes presses at
  /// once, whatever closed before or after it came: it is what the player sees there now.
  void cover(DisplayObject& cover);
  /// What `closed` covered of `stage` has gone. For the double-click time, a press that lands there reaches
  /// nothing, since the player may have meant it for what closed: the second click of a slow double-click.
  /// What came up above `closed`, before it closed or since, is not held back.
  void uncover(const DisplayObject& closed, const Stage& stage, const Rect& area);
  /// Runs what a key does. No second click follows a key, so what it closes leaves no wait.
  void pressKey(const Callback& press);
  /// Reports a touch to the object it began on and to those above that, as far as they are still on stage.
  /// A stroke that began on something `rubbed` that was still on its way reaches it from the first move
  /// after it has come to rest there, which is reported as the stroke's beginning.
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
    /// Covers of a greater rank lie above what closed.
    unsigned rank;
  };

  struct Cover {
    Weak<DisplayObject> object;
    /// Found by this while it leaves, when it may no longer be `object`.
    const DisplayObject* address;
    unsigned rank;
  };

  struct ActiveTouch {
    /// From its target up to the stage.
    std::vector<Weak<DisplayObject>> chain;
    Point position;
    /// What takes the stroke once it comes to rest, while the chain is still empty.
    Weak<DisplayObject> landing;
    bool repeats = false;
  };

  void onDispose() override;
  void paint(Painter& painter, double scale);
  static void report(const std::vector<Weak<DisplayObject>>& chain, const Touch& touch);
  /// The topmost object at a point of the stage, whether or not it is on its way somewhere.
  [[nodiscard]] DisplayObject* topmost(Point point) const;
  /// What takes a stroke that begins there now, on something that is still on its way; null when nothing
  /// will.
  [[nodiscard]] DisplayObject* landing(Point point) const;
  /// Whether a press there is to wait for what closed just now.
  [[nodiscard]] bool uncovered(Point point, const DisplayObject& hit) const;
  /// A press of the series that SDL or the finger counts, which reached `target`.
  void noteReached(DisplayObject* target, bool repeats);
  /// Reports the touch to `target` and up from now on.
  static void begin(ActiveTouch& touch, DisplayObject* target);
  /// Lets a stroke that began on something on its way reach it once it has come to rest under the stroke;
  /// true when it does from now on.
  bool land(ActiveTouch& touch, Point position);

  Ref<Stage> _gpu;
  Ref<Stage> _native;
  std::map<int, ActiveTouch> _touches;
  Weak<DisplayObject> _hovered;
  /// What the first press of the present series to be heard reached.
  Weak<DisplayObject> _firstPressed;
  /// Whether a press of the present series has been heard; `_firstPressed` may have gone since.
  bool _seriesReached = false;
  Seconds _doubleClickTime = kShortestDoubleClick;
  std::vector<Uncovered> _uncovered;
  std::vector<Cover> _covers;
  unsigned _coversShown = 0;
  bool _pressingKey = false;
  unsigned _textureChangesDrawn = 0;
};

}  // namespace purr
