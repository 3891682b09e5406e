/*
 * Drives ScratchImage with touches and checks it from outside: by the pixels of a captured screen,
 * the dust specks, and the select and complete signals. The covers are green over a black quad, so
 * a black pixel means an erased one. These tests run on a bare TestApp; the one about sound needs
 * the whole game around it.
 */
#include <gtest/gtest.h>

#include <list>

#include "game/data/Settings.h"
#include "game/scratch/DustParticle.h"
#include "game/scratch/ScratchImage.h"
#include "platform/core/Numbers.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"

namespace purr::game {
namespace {

constexpr Color kCover = 0x20C040;
constexpr Color kBehind = kBlack;

/// Covers of 10 by 5 samples, with the default radius of 40.
class ScratchImageTest : public testing::Test {
 protected:
  struct Cover {
    ScratchImage& image;
    int selects = 0;
    int completes = 0;
  };

  ScratchImageTest() { table.add<Quad>(900, 500, kBehind); }

  Cover& addCover(Point position = {}) {
    auto& image = table.add<ScratchImage>(Bitmap::filled(400, 200, {kCover, 255}));
    image.setPosition(position);
    Cover& cover = covers.emplace_back(Cover{image});
    image.select.connect(table, [&cover] { ++cover.selects; });
    image.complete.connect(table, [&cover] { ++cover.completes; });
    return cover;
  }

  /// How many of its pixels are left on the screen, not counting dust.
  int pixelsLeft(const Cover& cover) {
    for (auto* speck : app.findAll<DustParticle>()) speck->setVisible(false);
    const Bitmap screen = app.capture();
    const Rect area = cover.image.children().front()->stageBounds();
    int count = 0;
    for (int y = toInt(area.y); y < area.bottom(); ++y) {
      for (int x = toInt(area.x); x < area.right(); ++x)
        count += screen.pixelAt(x, y).color == kBehind ? 0 : 1;
    }
    return count;
  }

  // Has to stay above table, which is created on this app's stage when the members are initialized
  // in order.
  test::TestApp app{{.width = 900, .height = 500}};
  Container& table = gpuStage().add<Container>();
  // A list and not a vector: the listeners hold references to its elements, which must not move
  // when another cover is added.
  std::list<Cover> covers;
};

TEST_F(ScratchImageTest, OneStrokeErasesAnUnbrokenTrackAcrossCovers) {
  Cover& left = addCover();
  Cover& right = addCover({450, 0});
  right.image.setScale(0.5);

  app.stroke(std::vector<Point>{{20, 50}, {390, 50}, {420, 50}, {600, 50}});

  for (auto* speck : app.findAll<DustParticle>()) speck->setVisible(false);
  const Bitmap screen = app.capture();
  // The right cover is half size, so its stamp has a radius of 20 and the stroke's end at 600
  // clears up to 620. Above and below the line at y = 50, the left cover is clear as far as 90, so
  // 87 is black and 93 is not, while the right one is clear only as far as 70.
  for (int x = 0; x < 615; ++x) ASSERT_EQ(screen.pixelAt(x, 50).color, kBehind) << x;
  EXPECT_EQ(screen.pixelAt(200, 87).color, kBehind);
  EXPECT_EQ(screen.pixelAt(200, 93).color, kCover);
  EXPECT_EQ(screen.pixelAt(500, 73).color, kCover) << "the stamp shrinks with its cover";
  EXPECT_EQ(left.selects, 1);
  EXPECT_EQ(right.selects, 1);
}

TEST_F(ScratchImageTest, CompletesJustAboveItsShareAndSweepsTheRestOff) {
  Cover& cover = addCover();
  // Each tap erases a single sample, as the neighbours lie a full radius of 40 away. Sample 23,
  // for example, is at (120, 80). Of the 50 samples, 35 make 70 percent, which is not enough; the
  // 36th makes 72 and completes the cover.
  const auto tapSample = [&](int i) { app.tap(Point{i % 10 * 40.0, toInt(i / 10.0) * 40.0}); };
  for (int i = 0; i < 35; ++i) tapSample(i);
  EXPECT_FALSE(cover.image.fCompleted());

  tapSample(35);
  EXPECT_EQ(cover.completes, 1);
  const std::size_t specks = app.findAll<DustParticle>().size();
  const auto* newest = app.find<DustParticle>();
  app.run(1.5s);
  EXPECT_EQ(app.findAll<DustParticle>().size(), specks);
  EXPECT_EQ(app.find<DustParticle>(), newest) << "the sweep throws no dust";
  EXPECT_EQ(pixelsLeft(cover), 0);

  app.rub({0, 0, 400, 200}, 50);
  EXPECT_EQ(cover.completes, 1);
}

TEST_F(ScratchImageTest, ACancelledTouchErasesNothing) {
  Cover& cover = addCover();
  app.app().touch(0, TouchPhase::Began, {500, 100});
  // The position of the cancelled touch lies on the cover, but no stroke may be drawn to it.
  app.app().touch(0, TouchPhase::Cancelled, {200, 100});
  EXPECT_FALSE(cover.image.fStarted());
}

TEST_F(ScratchImageTest, InTapModeOnlyATouchThatBeginsOnItSweepsIt) {
  Settings::inst().fTapScratch = true;
  Cover& cover = addCover();
  app.drag({500, 100}, {100, 100});
  EXPECT_FALSE(cover.image.fStarted());

  app.tap(Point{100, 100});
  app.run(0.4s);
  // The second tap falls into the sweep that the first one started. It must neither restart it nor
  // count again: the cover completes between 0.4 and 0.5 seconds after the first tap, while part
  // of it is still to be seen.
  app.tap(Point{100, 100});
  EXPECT_EQ(cover.completes, 0);
  app.run(0.1s);
  EXPECT_EQ(cover.completes, 1);
  EXPECT_NE(app.find<DustParticle>(), nullptr);
  EXPECT_GT(pixelsLeft(cover), 0);

  app.run(1s);
  EXPECT_EQ(pixelsLeft(cover), 0);
  EXPECT_EQ(cover.selects, 1);
  EXPECT_EQ(cover.completes, 1);
}

TEST_F(ScratchImageTest, ALockedCoverReportsTouchesAndADeafOneDoesNot) {
  Cover& locked = addCover();
  Cover& deaf = addCover({450, 0});
  int lockedCalls = 0;
  int deafReports = 0;
  // One drag crosses the locked cover with many moves but is reported once.
  locked.image.setTouchableKeepListener(false, table, [&] { ++lockedCalls; });
  deaf.image.setTouchable(false);
  deaf.image.triggered.connect(table, [&] { ++deafReports; });

  app.drag({10, 100}, {800, 100});
  EXPECT_EQ(lockedCalls, 1);
  EXPECT_EQ(deafReports, 0);
  EXPECT_EQ(locked.selects + deaf.selects, 0);

  deaf.image.setTouchable(true);
  app.tap(Point{500, 100});
  EXPECT_EQ(deaf.selects, 1);
}

// The follower draws the leader's texture, so neither a tap nor autoScratch on it erases anything.
// It clears when the leader does, keeps the texture after the leader is disposed of, and sends no
// signals of its own.
TEST_F(ScratchImageTest, AFollowerClearsWithItsLeaderAndOutlivesIt) {
  Cover& leader = addCover();
  Cover& follower = addCover({450, 0});
  follower.image.giveRenderTexture(leader.image.rendertexture());
  app.tap(Point{500, 100});
  follower.image.autoScratch();
  app.run(1.5s);
  EXPECT_EQ(pixelsLeft(follower), 400 * 200);

  leader.image.autoScratch();
  app.run(1.5s);
  leader.image.dispose();
  app.step();
  EXPECT_EQ(pixelsLeft(follower), 0);
  EXPECT_EQ(follower.selects + follower.completes, 0);
}

TEST_F(ScratchImageTest, DustComesOffWhatIsLeftFliesWithTheStrokeAndIsCapped) {
  Cover& first = addCover();
  app.app().touch(0, TouchPhase::Began, {410, 100});
  app.app().touch(0, TouchPhase::Moved, {300, 100});
  const auto specks = app.findAll<DustParticle>();
  ASSERT_EQ(specks.size(), 20U);
  EXPECT_EQ(specks[0]->color(), kCover);

  const Point start = specks[0]->position();
  app.run(1s);
  const Point skid = specks[0]->position() - start;
  // A speck starts with 20 pixels a frame and keeps 0.7 of its speed each time: 20 + 14 + 9.8 and
  // so on adds up to 20 / 0.3, about 66.7. The negative x below shows that it flies left, with the
  // stroke.
  EXPECT_NEAR(skid.length(), 20 / (1 - 0.7), 0.5);
  EXPECT_LT(skid.x, -50);
  app.app().touch(0, TouchPhase::Ended, {300, 100});
  EXPECT_EQ(app.findAll<DustParticle>().size(), 20U) << "nothing is left there to throw";

  for (const double top : {0, 250}) addCover({450, top});
  app.rub({450, 0, 400, 450}, 40);
  EXPECT_EQ(app.findAll<DustParticle>().size(), DustParticle::kMaxSpecks);
  EXPECT_EQ(app.find<DustParticle>(&first.image), nullptr) << "the oldest go first";
}

TEST_F(ScratchImageTest, ACoverWithoutAPictureIsHarmless) {
  auto& cover = table.add<ScratchImage>(Bitmap());
  app.drag({0, 0}, {50, 50});
  cover.checkComplete();
  EXPECT_FALSE(cover.fCompleted());
  cover.autoScratch();
  app.run(1s);
  EXPECT_EQ(app.colorAt({0, 0}), kBehind);
}

using ScratchSoundTest = test::GameTest;

TEST_F(ScratchSoundTest, PlaysWhileTheFingerMovesAndStopsEvenIfTheCoverGoes) {
  auto& cover = startWidgets().add<ScratchImage>(Bitmap::filled(400, 200, {kCover, 255}));
  app().drag({10, 10}, {300, 10}, 1s);
  cover.dispose();
  // After 0.15 seconds without a move the sound is still on, and after 0.25 it is off, although
  // the cover that started it no longer exists.
  run(0.15s);
  ASSERT_EQ(app().sounds().played().size(), 1U);
  EXPECT_TRUE(app().sounds().playing().at(0).starts_with("scratch"));
  run(0.1s);
  EXPECT_TRUE(app().sounds().playing().empty());
}

}  // namespace
}  // namespace purr::game
