/*
 * Checks the cat card's pictures, clips and voices through the running app rather than through
 * stubs of them. The first test loads the backgrounds one after another and puts the cats from
 * `Kcatanim::rg` on them, measuring each cat by the pixels that change when it is hidden. The
 * second plays a clip to its last frame and times its return to the idle frame. The last gathers
 * voice paths over many draws and lets the backend report those without a file.
 */
#include <set>

#include "game/card/cat/GameLoaderCat.h"
#include "game/card/cat/Kcatanim.h"
#include "game/card/cat/Kcatvoice.h"
#include "game/card/cat/SpriteCoverSpace.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "platform/display/Quad.h"
#include "support/game/GameTest.h"

namespace purr::test {
namespace {

using namespace game;
using CatArtTest = GameTest;

int countDifferences(const Bitmap& a, const Bitmap& b, const Rect& area) {
  int count = 0;
  for (int y = toInt(area.y); y < area.bottom(); ++y) {
    for (int x = toInt(area.x); x < area.right(); ++x) count += a.pixelAt(x, y) == b.pixelAt(x, y) ? 0 : 1;
  }
  return count;
}

TEST_F(CatArtTest, EveryCatIsHiddenUntilScratchedAndThenStandsInItsSpace) {
  Container& screen = startWidgets();
  auto& loader = dynamic_cast<GameLoaderCat&>(*GameCurrent::loaderGame());
  screen.add<Quad>(width, height, 0x00FF00);

  for (const auto scene : {KbackgroundCat::Spring, KbackgroundCat::Home, KbackgroundCat::Winter,
                           KbackgroundCat::Fall, KbackgroundCat::Space}) {
    bool fLoaded = false;
    loader.loadBackground(scene, screen, [&fLoaded] { fLoaded = true; });
    await("the background", [&fLoaded] { return fLoaded; });

    for (const Kcatanim& anim : Kcatanim::rg) {
      SCOPED_TRACE(std::string(anim.name) + " on background " + std::to_string(scene.id()));
      const SpriteCover::Slot slot{anim.kcat, 100, 1, {}, {}};
      auto& space = scene == KbackgroundCat::Space ? screen.add<SpriteCoverSpace>(loader, slot)
                                                   : screen.add<SpriteCover>(loader, slot, scene);
      space.setPosition(200, 150);
      MovieClip& cat = *space.getMcCat();
      // Two captures that differ only in the cat's visibility are compared, so the scene and the
      // cover cancel out. The cat is left visible, which the next call relies on.
      const auto pixelsOfCat = [&](const Rect& area) {
        cat.setVisible(false);
        const Bitmap without = app().capture();
        cat.setVisible(true);
        return countDifferences(without, app().capture(), area);
      };

      // With the cover still whole, showing the cat must not change a single pixel, even where it
      // reaches past its space.
      EXPECT_EQ(pixelsOfCat(cat.stageBounds()), 0);
      space.scratchImage().setVisible(false);
      cat.setCurrentFrame(anim.frameIdle);
      const int inside = pixelsOfCat(space.area());
      // The cat must fill more than a tenth of its space, and more than 70 percent of its visible
      // pixels must lie inside that space.
      EXPECT_GT(inside, space.area().width * space.area().height / 10);
      EXPECT_GT(inside, pixelsOfCat(cat.stageBounds()) * 0.7);
      space.dispose();
    }
  }
}

TEST_F(CatArtTest, AClipPlaysItsIntroOnceThenLoopsAfterItsRest) {
  Container& screen = startWidgets();
  for (const Kcatanim& anim : Kcatanim::rg) {
    SCOPED_TRACE(anim.name);
    EXPECT_GT(anim.getImageCardBack(*GameCurrent::loaderGame(), true)->width(), 0);
    auto& clip = screen.addChild(anim.createMovieClip(*GameCurrent::loaderGame()));
    clip.play();
    await("the last frame", [&clip] { return clip.currentFrame() == clip.numFrames() - 1; });
    const Seconds reached = TestApp::now();
    await("the loop", [&clip] { return clip.currentFrame() < clip.numFrames() - 1; });

    EXPECT_EQ(clip.currentFrame(), anim.frameIdle);
    EXPECT_GE(TestApp::now() - reached, anim.pause);
    // A clip with a pause of 3 s must loop between 3 s and 4.2 s after its last frame; one without
    // a pause has 0.2 s.
    EXPECT_LE(TestApp::now() - reached, anim.pause > 0s ? anim.pause + 1.2s : 0.2s);
    run(2s);
    EXPECT_NEAR(clip.y(), anim.kcat == Kcat::Galactic ? px(28) : 0, 0.1);
    clip.dispose();
  }
}

TEST_F(CatArtTest, EveryVoiceThatCanBeDrawnHasAFile) {
  startModels();
  constexpr int kDraws = 60;
  std::set<std::string> urls;
  for (int draw = 0; draw < kDraws; ++draw) {
    Kcatvoice::preloadBonusVoices();
    for (const Kcatanim& anim : Kcatanim::rg) {
      // One draw need not return all the files, so the paths of 60 rounds go into a set, which
      // drops repeats. The exact size below then catches both a path too many and one that is not
      // drawn.
      for (const int cCat : {1, 2, 3}) urls.insert(Kcatvoice::getFilepath(anim.kcat, cCat));
    }
  }
  for (const std::string& url : urls) std::ignore = Sound::stream(url);
  run(0.1s);

  EXPECT_EQ(urls.size(), 39U + 13U + 11U);
  EXPECT_EQ(backend.missingAssets(), std::vector<std::string>());
}

}  // namespace
}  // namespace purr::test
