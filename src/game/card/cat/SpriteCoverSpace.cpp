/*
 * Gives a space its platform, its own cat placement and its floating. SpriteCover's onCreate calls
 * build and then placeCat, so the platform counts towards the area but the cat does not.
 */
#include "game/card/cat/SpriteCoverSpace.h"

#include "game/card/cat/GameLoaderCat.h"
#include "game/helpers/AssetScale.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

constexpr double kPlatformOverlap = 120;
constexpr double kScaleCat = 0.8;
constexpr double kLift = 150;
constexpr double kFloatDepth = 30;

}  // namespace

Ref<Image> SpriteCoverSpace::makePlatform(const GameLoaderCat& loader, const ScratchImage& cover) {
  auto platform = make<Image>(loader.getTexture("platform"));
  platform->setName("platform");
  platform->setPosition((cover.getWidthTrue() - platform->width()) / 2,
                        cover.getHeightTrue() - px(kPlatformOverlap));
  return platform;
}

void SpriteCoverSpace::build(GameLoaderCat& loader) {
  addCover(loader, AttrbScratchImage());
  addChild(makePlatform(loader, scratchImage()));
  // By then the card has placed it.
  after(0.1s, [this] { startFloating(); });
}

void SpriteCoverSpace::placeCat(MovieClip& mcCat) const {
  // Shrinks the scale the clip already has, and does so before its width is measured for the
  // inset.
  mcCat.setScale(mcCat.scaleX() * kScaleCat);
  // The widths serve both axes: this background's offsets are measured from there.
  const double inset = (scratchImage().getWidthTrue() - mcCat.width()) / 2;
  mcCat.setPosition(Point{inset, inset} +
                    KbackgroundCat::Space.getPointOverride(getKcat()).value_or(Point{}));
}

void SpriteCoverSpace::startFloating() {
  moveBy(0, -px(kLift));
  // y() is read after the lift: a space placed at 500 goes to 350 and floats down to 380, before
  // px. The random delay keeps neighbours out of step.
  animate(2s, Transition::EaseInOut).y(y() + px(kFloatDepth)).swing().delay(Seconds(chance().real()));
}

}  // namespace purr::game
