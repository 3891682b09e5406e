/*
 * Rubs a picture away along the finger's stroke and sweeps off the rest once enough has gone. A
 * touch on the parent reaches onMove, which maps it into the picture's units and, for a rub, hands
 * it to eraseImage; that erases discs from the render texture and enters the same points in the
 * record. When the record's share passes the limit, checkComplete emits complete and starts a
 * sweep, whose tweened corner feeds eraseImage leg by leg until endSweep clears what remains.
 * Without a render texture none of this stamps anything.
 */
#include "game/scratch/ScratchImage.h"

#include <array>

#include "game/data/Settings.h"
#include "game/helpers/SoundMan.h"
#include "game/scratch/DustParticle.h"
#include "platform/core/Context.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

// With a radius of 30 the stamps of a stroke lie 5 units apart, and its edge dips by only about
// 0.1 between two of them.
constexpr double kStampsPerRadius = 6;

constexpr int kDustTries = 20;
constexpr double kDustMaxSpeed = 20;
/// A speck veers off the stroke by this share of its angle round the stamp.
constexpr double kDustVeer = 0.1;

constexpr double kSweepStampScale = 1.7;
// Must stay below the width of a sweep stamp, 2 * 1.7 = 3.4 radii, or strips would be left between
// neighbouring turns along an edge.
constexpr double kSweepPitchInRadii = 2.5;
constexpr Seconds kSweepLegTime = 0.1s;
constexpr Seconds kTapCompleteDelay = 0.5s;

constexpr Seconds kSoundIdleTime = 200ms;

struct ScratchSound {
  Task idle;
};

/// The sound is shared by all covers, and must stop even when the last one scratched has gone.
void keepScratchSoundPlaying() {
  if (!SoundMan::inst().fPlayingScratch()) SoundMan::playScratch();
  Task& idle = appState<ScratchSound>().idle;
  // Every call puts the stop off again, so the sound ends 200 ms after the last stamp, not after
  // the first.
  idle.cancel();
  idle = appOwner().after(kSoundIdleTime, [] {
    if (SoundMan::inst().fPlayingScratch()) SoundMan::inst().stopScratch();
  });
}

bool fTapMode() {
  return Settings::inst().fTapScratch;
}

Point polar(double length, double angle) {
  return Point{std::cos(angle), std::sin(angle)} * length;
}

/// A zigzag from the top left corner of a cover to its bottom right.
std::vector<Point> sweepPath(const Rect& cover, double radius) {
  const double pitch = kSweepPitchInRadii * radius;
  // A cover of 300 by 200 with a radius of 20 has a pitch of 50 and 6 turns: 5 pairs of points
  // along the left and top edges, then 6 along the bottom and right, so 22 legs.
  const int cTurn = toInt(std::ceil(std::max(cover.width, cover.height) / pitch));
  std::vector<Point> path;
  for (int i = 1; i < cTurn; ++i) {
    path.push_back({-radius, i * pitch - radius});
    path.push_back({i * pitch - radius, -radius});
  }
  for (int i = 0; i < cTurn; ++i) {
    path.push_back({i * pitch, cover.height + radius});
    path.push_back({cover.width + radius, i * pitch});
  }
  return path;
}

}  // namespace

ScratchImage::ScratchImage(const Bitmap& bitmap, const AttrbScratchImage& attrb)
    : _attrb(attrb),
      _rectTrue{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())},
      _record(bitmap, attrb.radius),
      _image(add<Image>()),
      _textureStamp(Texture::fromBitmap(Bitmap::disc(attrb.radius))) {
  if (bitmap) {
    _rendertexture.emplace(bitmap.width(), bitmap.height());
    _rendertexture->draw(Texture::fromBitmap(bitmap), _rectTrue);
    _image.setTexture(_rendertexture->texture());
  }
  addedToStage.connect(*this, [this] {
    if (!_parentTouch) setParentTouch(*parent());
  });
}

void ScratchImage::setParentTouch(Container& parent) {
  _parentTouch = parent;
  listenToTouches();
}

void ScratchImage::addTouchListener() {
  if (!_fCompleted) listenToTouches();
}

void ScratchImage::listenToTouches() {
  removeTouchListener();
  if (!_parentTouch) return;
  _touches = _parentTouch->touched.connect(*this, [this](const Touch& touch) { onMove(touch); });
}

void ScratchImage::setTouchable(bool fTouchable) {
  Container::setTouchable(fTouchable);
  if (fTouchable) {
    addTouchListener();
  } else {
    removeTouchListener();
  }
}

void ScratchImage::setTouchableKeepListener(bool fTouchable, Lifetime owner, Callback callback) {
  Container::setTouchable(fTouchable);
  if (callback) triggered.once(std::move(owner), std::move(callback));
}

void ScratchImage::giveRenderTexture(const Texture& rendertexture) {
  // With the render texture gone, eraseImage and checkComplete return at once. The base class's
  // setTouchable leaves the touch connection alone, so touches inside a follower still come out as
  // triggered.
  _image.setTexture(rendertexture);
  _rendertexture.reset();
  Container::setTouchable(false);
}

void ScratchImage::onMove(const Touch& touch) {
  if (stage() == nullptr || touch.phase == TouchPhase::Cancelled) return;
  const Matrix fromStage = stageTransform().inverse();
  const Point point = fromStage.map(touch.position);
  // Just the new point has to lie inside. A stroke that enters from outside is still stamped from
  // its previous point on.
  if (!_rectTrue.contains(point)) return;

  if (!touchable()) {
    triggered.emit();
  } else if (!fTapMode()) {
    eraseImage(point, fromStage.map(touch.previous), true);
  } else if (touch.phase == TouchPhase::Began && !_fCompleted) {
    autoScratch();
  }
}

void ScratchImage::eraseImage(Point point, Point previous, bool fDust) {
  if (!_rendertexture) return;
  const Point stroke = point - previous;
  if (fDust) keepScratchSoundPlaying();
  if (!std::exchange(_fStarted, true)) select.emit();
  // Dust must come before the stamps: it takes its colours from the pixels left in the record, and
  // the stamp at this point would clear them all.
  if (fDust) addDust(point, stroke);

  const double radius = _attrb.radius;
  const double side = 2 * radius * _scaleStamp;
  std::vector<Rect> areas;
  const auto stamp = [&](Point at) {
    _record.add(at);
    // The corner stays one radius from the point at any scale, so an enlarged stamp grows to the
    // right and down: radius 20 and scale 1.7 cover -20 to +48 round it.
    areas.push_back({at.x - radius, at.y - radius, side, side});
  };
  stamp(point);

  // A cover that is turned edge-on maps a short move of the finger to an endless stroke. Only the part
  // that can reach the picture is walked.
  const double spacing = radius / kStampsPerRadius;
  const double length = stroke.length();
  const double reach = _rectTrue.width + _rectTrue.height + 4 * side;
  const int cStep = toInt(length / spacing);
  // The end of the stroke is stamped already, so at a spacing of 5 a stroke of 20 adds stamps at
  // 5, 10 and 15. A touch that has not moved has no steps, which also keeps the division by length
  // from meeting 0.
  for (int step = std::max(1, toInt((length - reach) / spacing)); step < cStep; ++step) {
    stamp(previous + stroke * (step * spacing / length));
  }

  // The listeners of select ran above and may have taken the render texture away through
  // giveRenderTexture.
  if (_rendertexture) _rendertexture->erase(_textureStamp, areas);
  checkComplete();
}

void ScratchImage::addDust(Point point, Point stroke) {
  const double heading = std::atan2(stroke.y, stroke.x);
  const double speed = std::min(kDustMaxSpeed, stroke.length());
  for (int i = 0; i < kDustTries; ++i) {
    const double angle = chance().real(0, 2 * kPi);
    const Point source = point + polar(chance().real(0, _attrb.radius), angle);
    const Pixel pixel = _record.pixelLeftAt(source);
    // The angle runs up to a full turn, so a speck veers by at most 0.2 pi, or 36 degrees, and to
    // one side. Points that are clear or scratched give no speck.
    if (pixel.alpha > 0) add<DustParticle>(pixel, source, polar(speed, heading + angle * kDustVeer));
  }
}

void ScratchImage::checkComplete() {
  // The share runs from 0 to 1 and so does the limit, despite its name; at 0.5, exactly half is
  // not yet enough.
  if (_fCompleted || !_rendertexture || _record.shareScratched() <= _attrb.percentCompleteToAuto) return;
  _fCompleted = true;
  dispatchComplete();
  autoScratch(false);
}

void ScratchImage::dispatchComplete() {
  if (!std::exchange(_fCompleteDispatched, true)) complete.emit();
}

void ScratchImage::autoScratch(bool fDispatchComplete) {
  triggered.disconnectAll();
  // Set before the first leg, so that checkComplete, which runs after each of the sweep's own
  // stamps, does not start another sweep.
  _fCompleted = true;
  if (!_rendertexture) return;

  _scaleStamp = kSweepStampScale;
  _rgpointSweep = sweepPath(_rectTrue, _attrb.radius);
  _cornerSweep = _previousSweep = {};
  _sweep.cancel();
  sweepLeg(0);
  if (fDispatchComplete && fTapMode()) after(kTapCompleteDelay, [this] { dispatchComplete(); });
}

void ScratchImage::sweepLeg(std::size_t iLeg) {
  if (iLeg == _rgpointSweep.size()) return endSweep();
  const auto stampAtCorner = [this] {
    const Point point = _cornerSweep + Point{1, 1} * _attrb.radius;
    // Passing the last point as the previous one joins the stamps of two tween updates into a
    // stroke. Outside tap mode the sweep makes neither dust nor sound.
    eraseImage(point, std::exchange(_previousSweep, point), fTapMode());
  };
  _sweep = tween(kSweepLegTime * _attrb.multiplierSpeedAutoScratch)
               .to(_cornerSweep.x, _rgpointSweep[iLeg].x)
               .to(_cornerSweep.y, _rgpointSweep[iLeg].y)
               .onUpdate(stampAtCorner)
               .onComplete([this, iLeg] { sweepLeg(iLeg + 1); })
               .task();
}

void ScratchImage::endSweep() {
  // The zigzag misses a corner of some covers; one stamp larger than the cover takes what is left.
  const double margin = std::max(_rectTrue.width, _rectTrue.height);
  // The stamp is a disc stretched over this area. At the cover's own size it would leave the four
  // corners, hence the margin.
  if (_rendertexture) _rendertexture->erase(_textureStamp, std::array{_rectTrue.grown(margin, margin)});
  _image.setAlpha(0);  // nothing is left to draw, but it still takes touches
  if (fTapMode()) removeTouchListener();
}

}  // namespace purr::game
