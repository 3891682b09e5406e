/*
 * Draws one random speed for each axis and adds speed times elapsed time to the sprite's angles
 * every frame, so the tumble does not depend on the frame rate.
 */
#include "game/view/animators/AnimSpin3D.h"

#include "platform/core/Context.h"

namespace purr::game {

namespace {

constexpr double kMostRadiansPerSecond = 5;

double drawSpeed() {
  return chance().real(-kMostRadiansPerSecond, kMostRadiansPerSecond);
}

}  // namespace

void AnimSpin3D::start(Sprite3D& sprite) {
  // Turns it about its middle instead of its corner.
  sprite.setPivot(sprite.width() / 2, sprite.height() / 2);
  const double speedX = drawSpeed();
  const double speedZ = drawSpeed();
  const double speedY = drawSpeed();
  const Task spin = sprite.eachFrame([&sprite, speedX, speedY, speedZ](Seconds time) {
    sprite.setRotationX(sprite.rotationX() + speedX * time.count());
    sprite.setRotationY(sprite.rotationY() + speedY * time.count());
    sprite.setRotation(sprite.rotation() + speedZ * time.count());
  });
  // The frame task is stopped on the first removal; adding the sprite again does not restart it.
  sprite.removedFromStage.once(sprite, [spin] { spin.cancel(); });
}

}  // namespace purr::game
