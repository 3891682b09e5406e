/*
 * Draws a rounded shape and a three-faced button on the native stage and reads single pixels back.
 * The shape is checked at its own size, magnified and cleared. The button is led through hover,
 * press and release, each of which has to bring up a face of another colour.
 */
#include <gtest/gtest.h>

#include "platform/native/Shape.h"
#include "platform/native/SimpleButton.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;

TEST(ShapeTest, IsRoundedOutlinedAndSharpWhenMagnified) {
  TestApp app({.width = 200, .height = 200});
  // The outline is 2 wide and centred on the edge, so it adds 1 on each side: 1 to 19 becomes
  // bounds of 0 to 20.
  auto& shape = nativeStage().add<Shape>(RoundRect{{1, 1, 18, 18}, 10, kRed, 2, kBlue});
  EXPECT_EQ(shape.bounds(), (Rect{0, 0, 20, 20}));
  EXPECT_EQ(app.colorAt({10, 10}), kRed);

  shape.setScale(10);
  const Bitmap picture = app.capture();
  // At scale 10 this is (0.5, 0.5), outside the rounded corner. The outline ends at x 2, so pixel
  // 19 is still blue and pixel 20 is red.
  EXPECT_EQ(picture.pixelAt(5, 5).color, kBlack);
  EXPECT_EQ(picture.pixelAt(19, 100).color, kBlue);
  EXPECT_EQ(picture.pixelAt(20, 100).color, kRed);

  shape.clear();
  EXPECT_EQ(app.colorAt({100, 100}), kBlack);
}

TEST(SimpleButtonTest, ShowsTheFaceOfItsStateAndAsksForTheHand) {
  TestApp app({.width = 200, .height = 200});
  const auto face = [](Color color) { return make<Shape>(RoundRect{{0, 0, 50, 50}, 0, color}); };
  nativeStage().add<SimpleButton>(face(kRed), face(kGreen), face(kBlue));
  const Point middle{25, 25};

  // The result of hover tells whether the hand cursor is wanted. The faces were given in the order
  // up, over, down.
  EXPECT_TRUE(app.app().hover(middle));
  EXPECT_EQ(app.colorAt(middle), kGreen);
  app.app().touch(0, TouchPhase::Began, middle);
  EXPECT_EQ(app.colorAt(middle), kBlue);
  app.app().touch(0, TouchPhase::Ended, middle);
  EXPECT_FALSE(app.app().hover(Point{100, 100}));
  EXPECT_EQ(app.colorAt(middle), kRed);
}

}  // namespace
}  // namespace purr::test
