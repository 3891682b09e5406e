/*
 * Runs three kinds of movement and compares the positions reached with calculated ones: a flight
 * to a goal, a throw under gravity and a ring of turning objects. Plain quads on a bare stage
 * serve as the moving objects. addQuad() hands out a Ref, so a test can still ask a quad about its
 * state after the animation has disposed of it.
 */
#include "game/view/animators/AnimGravity.h"
#include "game/view/animators/AnimTweenSin.h"
#include "game/view/animators/RotatorDobs.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

class AnimatorsTest : public test::GameTest {
 protected:
  void SetUp() override { startBare(); }

  static Ref<Quad> addQuad() { return refTo(gpuStage().add<Quad>(10, 10)); }
  static double distance(const DisplayObject& dob, Point point) {
    return (dob.localToGlobal(dob.pivot()) - point).length();
  }
};

TEST_F(AnimatorsTest, AFlightWaitsSwingsAsideAndEndsAtItsGoal) {
  // A quad that has not been added to the stage is refused.
  EXPECT_THROW(AnimTweenSin::start(*make<Quad>(1, 1), {}), std::logic_error);
  const auto coin = addQuad();
  AnimTweenSin::start(*coin, {400, 0}, 2s, 100, 0.5s);
  run(0.4s);
  EXPECT_EQ(find<Quad>(), nullptr);
  // The flight begins after the half second of delay. The swing of 100 is full 0.9 s into it and
  // over at 1.8 s; the flight ends after 2 s, which is 2.5 s from the start.
  run(1s);
  EXPECT_NEAR(coin->stageBounds().y, -100, 0.1);
  run(0.9s);
  EXPECT_NEAR(coin->stageBounds().y, 0, 0.1);
  run(0.15s);
  EXPECT_LT(distance(*coin, {400, 0}), 1);
  run(0.1s);
  EXPECT_TRUE(coin->disposed());
}

TEST_F(AnimatorsTest, AThrowRisesTurnsAndEndsBelowTheStage) {
  const auto kitten = addQuad();
  AnimGravity::start(*kitten, -5, 2);
  app().step(24);  // at a quarter of the design size, the step gains 5 in this time
  // Across, 24 * 2 = 48. Upwards, the speed gains 5 / 24 before each move: 24 * -5 + 300 * 5 / 24
  // = -57.5.
  EXPECT_NEAR(kitten->x(), 48, 0.01);
  EXPECT_NEAR(kitten->y(), -57.5, 0.01);
  await("its end", [&] { return kitten->disposed(); });
  EXPECT_NEAR(kitten->y(), height + 20, 10);
}

TEST_F(AnimatorsTest, ARingSpacesItsObjectsAndTurnsAtOneSpeedHoweverTheyArrive) {
  auto& ring = appOwner().own<RotatorDobs>(200, 100, 50);
  const auto first = addQuad();
  const auto second = addQuad();
  ring.addDob(*first);
  run(0.3s);
  ring.addDob(*second);
  run(1.6s);
  // The two quads sit half a turn apart, so the second's place is the first's mirrored at the
  // centre.
  const Point offset = Point{std::cos(kPi / 8 + 1), std::sin(kPi / 8 + 1)} * 50;
  EXPECT_LT(distance(*first, Point{200, 100} + offset), 0.1);
  EXPECT_LT(distance(*second, Point{200, 100} - offset), 0.1);

  second->dispose();
  auto& card = gpuStage().add<Container>();
  ring.setAttributes(card, 0, 0);
  run(1s);
  // The disposed quad is left behind; the other one moves into the card and circles its origin.
  EXPECT_EQ(card.numChildren(), 1);
  EXPECT_NEAR(distance(*first, {}), 50, 0.01);
  EXPECT_EQ(first->alpha(), 1);
}

}  // namespace

}  // namespace purr::game
