#include "game/view/animators/AnimGravity.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"

namespace purr::game {

namespace {

/// An acceleration is what a step gains in one frame at this rate.
constexpr double kFramesPerSecond = 50;

}  // namespace

void AnimGravity::start(DisplayObject& dob, double dy, double dx, std::optional<double> dyDestroy,
                        double ay) {
  const double depth = dyDestroy.value_or(DisplayH::getHeight() + dob.localBounds().height);
  dob.eachFrame([&dob, dx, dy, depth, gainPerSecond = px(ay) * kFramesPerSecond](Seconds time) mutable {
    dy += gainPerSecond * time.count();
    dob.moveBy(dx, dy);
    if (dob.y() > depth) dob.dispose();
  });
}

}  // namespace purr::game
