#pragma once

#include <optional>
#include <vector>

#include "game/scratch/AttrbScratchImage.h"
#include "game/scratch/ScratchRecord.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/render/RenderTexture.h"

namespace purr::game {

/// A picture that the player rubs away; once enough has gone, it sweeps the rest off by itself.
/// Its own units are the bitmap's pixels. Dust swells its bounds, so lay it out by its true size.
class ScratchImage : public Container {
 public:
  /// Without a picture there is nothing to scratch, and it never completes.
  explicit ScratchImage(const Bitmap& bitmap, const AttrbScratchImage& attrb = AttrbScratchImage());

  /// Acts on the touches that reach `parent`, so that one stroke can cross several covers.
  /// Unless told otherwise, it takes its own parent on reaching the stage.
  void setParentTouch(Container& parent);
  void removeTouchListener() { _touches.disconnect(); }
  /// Does nothing once it is complete.
  void addTouchListener();
  /// Made untouchable this way, it hears no touches at all.
  void setTouchable(bool fTouchable);
  /// Made untouchable this way, it reports the touches inside it as `triggered`, the first to `callback`.
  void setTouchableKeepListener(bool fTouchable, Lifetime owner = {}, Callback callback = {});

  [[nodiscard]] double getWidthTrue() const { return _rectTrue.width; }
  [[nodiscard]] double getHeightTrue() const { return _rectTrue.height; }
  [[nodiscard]] bool fCompleted() const { return _fCompleted; }
  [[nodiscard]] bool fStarted() const { return _fStarted; }

  /// Sweeps the whole cover off. Only in tap mode, and if asked to, does that end in `complete`.
  void autoScratch(bool fDispatchComplete = true);
  /// Completes it when enough has been scratched.
  void checkComplete();

  /// What it shows, with every later stamp.
  [[nodiscard]] const Texture& rendertexture() const { return _image.texture(); }
  /// Makes it an untouchable follower, which shows another cover's texture and never stamps again.
  void giveRenderTexture(const Texture& rendertexture);

  /// Its first stamp is being drawn.
  Signal<> select;
  /// Enough has been scratched; once.
  Signal<> complete;
  /// A touch was reported inside it while it is untouchable.
  Signal<> triggered;

 private:
  void listenToTouches();
  void onMove(const Touch& touch);
  void eraseImage(Point point, Point previous, bool fDust);
  void addDust(Point point, Point stroke);
  void dispatchComplete();
  void sweepLeg(std::size_t iLeg);
  void endSweep();

  AttrbScratchImage _attrb;
  Rect _rectTrue;
  ScratchRecord _record;
  /// None for a picture of no size, and for a follower.
  std::optional<RenderTexture> _rendertexture;
  Image& _image;
  Texture _textureStamp;
  double _scaleStamp = 1;

  Weak<Container> _parentTouch;
  Connection _touches;

  /// The sweep moves the stamp's top left corner along a path.
  std::vector<Point> _rgpointSweep;
  Point _cornerSweep;
  Point _previousSweep;
  Task _sweep;

  bool _fStarted = false;
  bool _fCompleted = false;
  bool _fCompleteDispatched = false;
};

}  // namespace purr::game
