/*
 * Draws small scenes on a 200 by 200 stage and checks them by the colour of single pixels, draw
 * counts, bounds and hit tests. The fixture gives each test a new app, whose stage takes the
 * test's objects. Probing a colour draws a frame, so a draw count read after it belongs to that
 * frame.
 */
#include <gmock/gmock.h>

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Screen.h"
#include "platform/display/Sprite3D.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTexture.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

Texture plain(int side, Color color) {
  return Texture::fromBitmap(Bitmap::filled(side, side, {color, 0xFF}));
}

class DrawingTest : public testing::Test {
 protected:
  /// 30 by 30: red, with a blue middle of 10 by 10.
  static Texture bordered() {
    RenderTexture sheet(30, 30);
    sheet.draw(plain(1, kRed), {0, 0, 30, 30});
    sheet.draw(plain(1, kBlue), {10, 10, 10, 10});
    return sheet.texture();
  }

  TestApp app{{.width = 200, .height = 200}};
  Stage& stage = gpuStage();
};

TEST_F(DrawingTest, ErasingClearsTheStampsInOneCallAndShowsWhatIsBelow) {
  RenderTexture cover(100, 100);
  cover.draw(plain(100, kRed), {0, 0, 100, 100});
  stage.add<Quad>(200, 200, kBlue);
  stage.add<Image>(cover.texture());

  const std::array<Rect, 2> stamps = {{{10, 10, 20, 20}, {60, 10, 20, 20}}};
  // A disc of radius 10 fills a 20 by 20 stamp, so the holes centre on (20, 20) and (70, 20), and
  // (11, 11), about 12.7 from the first centre, stays red. The draw count is read before a probe
  // can draw the stage.
  cover.erase(Texture::fromBitmap(Bitmap::disc(10)), stamps);

  EXPECT_EQ(appState<Painter>().drawCalls(), 1);
  EXPECT_EQ(app.colorAt({20, 20}), kBlue);
  EXPECT_EQ(app.colorAt({70, 20}), kBlue);
  EXPECT_EQ(app.colorAt({11, 11}), kRed) << "the stamp's corner is clear";
  EXPECT_EQ(app.colorAt({20, 80}), kRed) << "not upside down";
}

TEST_F(DrawingTest, PicturesShareACallOnlyWhereNothingLiesBetweenThem) {
  const Texture red = Texture::fromBitmap(Bitmap::filled(20, 20, {kRed, 0xFF}));
  // Each quad lies on its own picture and clear of the others, so the three pictures can share one
  // call and the three quads a second.
  for (const double x : {0, 50, 100}) {
    stage.add<Image>(red).setX(x);
    stage.add<Quad>(10, 20, kBlue).setX(x);
  }
  EXPECT_EQ(app.colorAt({105, 10}), kBlue);
  EXPECT_EQ(appState<Painter>().drawCalls(), 2);

  // This picture covers the lower half of the quad at x 50, so it has to be drawn after the quads,
  // in a third call.
  stage.add<Image>(red).setPosition(50, 10);
  EXPECT_EQ(app.colorAt({55, 15}), kRed);
  EXPECT_EQ(app.colorAt({55, 5}), kBlue);
  EXPECT_EQ(appState<Painter>().drawCalls(), 3);
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
  auto& image = stage.add<Image>(bordered());
  image.setScale9Grid({10, 10, 10, 10});
  image.setSize(100, 60);

  for (const Point border : {Point{9, 30}, {90, 30}, {50, 9}, {50, 50}}) EXPECT_EQ(app.colorAt(border), kRed);
  // Plain stretching would widen the side borders to 10 * 100 / 30 = 33 pixels and the upper and
  // lower ones to 20, and all these points would be red.
  for (const Point middle : {Point{16, 30}, {84, 30}, {50, 14}, {50, 46}})
    EXPECT_EQ(app.colorAt(middle), kBlue);
}

TEST_F(DrawingTest, ATrimmedFrameMeasuresAndCutsAsIfUntrimmed) {
  // The frame puts the blue square at (40, 20) in an area of 80 by 50. Cutting that area at x 45
  // leaves columns 40 to 44 of the square.
  const Texture trimmed = bordered().region({10, 10, 10, 10}).framed({-40, -20, 80, 50});
  auto& image = stage.add<Image>(trimmed);
  EXPECT_EQ(image.bounds(), (Rect{0, 0, 80, 50}));
  EXPECT_EQ(app.colorAt({48, 25}), kBlue);
  EXPECT_EQ(app.colorAt({38, 25}), kBlack);

  image.setTexture(trimmed.region({0, 0, 45, 50}));
  EXPECT_EQ(app.colorAt({43, 25}), kBlue);
  EXPECT_EQ(app.colorAt({48, 25}), kBlack);
}

TEST_F(DrawingTest, AlphaTintAndFilterReachTheChildren) {
  auto& group = stage.add<Container>();
  group.add<Image>(plain(50, kWhite)).setColor(0x808080);
  // The tint shifts the grey of 0.502 by the colour less its luma of 0.326: red by 0.502 - 0.326 =
  // 0.176, blue by 0.251 - 0.326 = -0.075. Brightness adds 0.1, then contrast multiplies by 1.5
  // and takes off 0.25, which gives about 234 and 138.
  group.setFilter(ColorMatrix().tint(0x804040, 1).adjustBrightness(0.1).adjustContrast(0.5));
  const Color filtered = app.colorAt({5, 5});
  EXPECT_NEAR(redOf(filtered), ((0.502 + 0.176 + 0.1) * 1.5 - 0.25) * 255, 2);
  EXPECT_NEAR(blueOf(filtered), ((0.502 - 0.075 + 0.1) * 1.5 - 0.25) * 255, 2);

  group.clearFilter();
  group.setAlpha(0.5);
  EXPECT_NEAR(blueOf(app.colorAt({5, 5})), 0x40, 2);
}

TEST_F(DrawingTest, ClipsNestAndHoldForTouchesToo) {
  auto& outer = stage.add<Container>();
  outer.setPosition(20, 20);
  outer.setScale(2);
  outer.setClipRect(Rect{0, 0, 30, 30});
  auto& inner = outer.add<Container>();
  // On the stage the outer clip spans 20 to 20 + 2 * 30 = 80 both ways, and this one starts at x
  // 20 + 2 * 10 = 40, which leaves x 40 to 80 and y 20 to 80.
  inner.setClipRect(Rect{10, 0, 80, 80});
  const auto& quad = inner.add<Quad>(80, 80, kRed);

  for (const Point point : {Point{39, 50}, {41, 50}, {79, 79}, {81, 50}, {50, 81}}) {
    const bool inside = Rect{40, 20, 40, 60}.contains(point);
    EXPECT_EQ(app.colorAt(point), inside ? kRed : kBlack);
    EXPECT_EQ(app.app().screen().hitTest(point), inside ? &quad : nullptr);
  }
}

TEST_F(DrawingTest, ATurnedCardIsTallerAtItsNearEdge) {
  auto& card = stage.add<Sprite3D>();
  const auto& face = card.add<Quad>(100, 100, kRed);
  card.centerPivot();
  card.setPosition(100, 100);
  card.setRotationY(kPi / 4);

  const double left = (card.localToGlobal({0, 100}) - card.localToGlobal({0, 0})).length();
  const double right = (card.localToGlobal({100, 100}) - card.localToGlobal({100, 0})).length();
  EXPECT_GT(right, 110);
  EXPECT_LT(left, 90);
  // Without perspective the card would span x 65 to 135 and y 50 to 150, so this point would miss
  // it and the next would be red.
  EXPECT_EQ(app.colorAt({138, 45}), kRed);
  EXPECT_EQ(app.colorAt({74, 52}), kBlack);
  EXPECT_EQ(app.app().screen().hitTest({138, 45}), &face);
}

TEST_F(DrawingTest, OnlyAChangeThatShowsAsksForAFrame) {
  Screen& screen = app.app().screen();
  RenderTexture sheet(8, 8);
  auto& shown = stage.add<Image>(sheet.texture());
  auto& hidden = stage.add<Quad>(10, 10);
  hidden.setVisible(false);
  // Draws before the change, so that a request left by an earlier one cannot count for it.
  const auto asks = [&](const Callback& change) {
    screen.draw(200, 200);
    change();
    return screen.needsDrawing();
  };

  EXPECT_FALSE(asks([&] { app.step(); }));
  EXPECT_FALSE(asks([&] { shown.setX(0); }));
  EXPECT_FALSE(asks([&] { hidden.setX(5); }));
  EXPECT_TRUE(asks([&] { shown.setX(1); }));
  EXPECT_TRUE(asks([&] { sheet.draw(plain(1, kRed), {0, 0, 8, 8}); }));
  EXPECT_TRUE(asks([&] { hidden.setVisible(true); }));
  EXPECT_TRUE(asks([&] { shown.dispose(); }));
}

TEST_F(DrawingTest, AClipKeepsItsRateAndLoopsFromWhereItsListenerSays) {
  auto& clip = stage.add<MovieClip>(std::vector(4, plain(1, kRed)), 12);
  // Five steps move the clip by one frame. After frame 3 the listener sends it to 2, but only
  // once, so the next round ends in a loop to 0.
  clip.completed.once(clip, [&clip] { clip.setCurrentFrame(2); });
  clip.play();
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    app.step(5);
    frames.push_back(clip.currentFrame());
  }
  EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3, 2, 3, 0));
}

}  // namespace
}  // namespace purr::test
