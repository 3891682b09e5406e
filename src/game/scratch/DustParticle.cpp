/*
 * Shows a speck of foil as a small square that slides to rest, while a queue shared by the app
 * removes the oldest.
 */
#include "game/scratch/DustParticle.h"

#include <deque>

#include "game/helpers/AssetScale.h"
#include "platform/core/Context.h"

namespace purr::game {

namespace {

constexpr double kSide = 4;
constexpr double kOpaque = 255;
constexpr double kDamping = 0.7;
constexpr double kSpeedAtRest = 0.1;

struct Specks {
  std::deque<Weak<DustParticle>> oldestFirst;
};

}  // namespace

DustParticle::DustParticle(Pixel pixel, Point position, Point velocity)
    : Quad(px(kSide), px(kSide), pixel.color), _velocity(velocity) {
  setAlpha(pixel.alpha / kOpaque);
  setTouchable(false);
  setPosition(position);
}

void DustParticle::onCreate() {
  if (_velocity != Point{}) _skid = eachFrame([this](Seconds) { advanceTime(); });

  auto& specks = appState<Specks>().oldestFirst;
  specks.emplace_back(*this);
  // The 401st entry pushes out the first. A speck that is already gone leaves an empty weak
  // reference, which is simply dropped.
  if (specks.size() <= kMaxSpecks) return;
  if (specks.front()) specks.front()->dispose();
  specks.pop_front();
}

void DustParticle::advanceTime() {
  setPosition(position() + _velocity);
  // A speed of 10 becomes 7, then 4.9, and falls below 0.1 after 13 frames and about 33 units.
  _velocity = _velocity * kDamping;
  if (std::abs(_velocity.x) < kSpeedAtRest && std::abs(_velocity.y) < kSpeedAtRest) _skid.cancel();
}

}  // namespace purr::game
