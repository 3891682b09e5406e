/*
 * Stages the cats' big win: a cannon turns about on each global timer event and shoots a kitten
 * and coins to the side it then faces, while the amount counts up. buildSprite adds the banner,
 * then the cannon, then the amount, so later parts lie over earlier ones. The show also changes
 * things outside itself and has to put them back: the music it pauses, and the card's dark
 * overlay, which it takes off when it completes.
 */
#include "game/card/cat/SpriteBigWinCat.h"

#include <array>

#include "game/data/GameCurrent.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/MusicMan.h"
#include "game/helpers/TimerGlobalSeconds.h"
#include "game/view/SpriteCoinLabelTweenImmediate.h"
#include "game/view/animators/AnimGravity.h"
#include "game/view/animators/AnimSpin3D.h"
#include "platform/core/Context.h"
#include "platform/display/Sprite3D.h"

namespace purr::game {

namespace {

constexpr std::array kFanfare{"bigwinmusic", "slotding"};
constexpr std::array kMeows{"meow1", "meow2", "meow3"};

constexpr double kBannerY = 150;
constexpr double kBannerScale = 1.2;
constexpr Seconds kBannerBeat = 1s;

constexpr double kAmountHeight = 140;
constexpr double kAmountMargin = 50;
/// Stretches the count over the whole show.
constexpr double kAmountPercentSlow = 0.05;

constexpr double kCannonScale = 0.8;
constexpr Seconds kFuseTime = 0.3s;
constexpr Seconds kMeowDelay = 0.2s;

// What a shot to the right throws. Speeds are per frame.
constexpr Point kMuzzle{220, -80};
constexpr double kScaleAtMuzzle = 0.1;
constexpr Seconds kGrowTime = 1.4s;
constexpr Point kKittenSpeed{8, -14};
constexpr int kCoinsPerShot = 10;
constexpr double kCoinScale = 0.4;
constexpr Point kCoinSpeedSlowest{2, -23};
constexpr Point kCoinSpeedFastest{12, -29};

}  // namespace

SpriteBigWinCat::SpriteBigWinCat(double coinWon, Lifetime owner, Callback callback, GameLoader& loader,
                                 Image& imageOverlay, double width, double height)
    : SpriteBigWin(coinWon, std::move(owner), std::move(callback)),
      _loader(loader),
      _imageOverlay(imageOverlay),
      _area{0, 0, width, height} {}

// The pause here is matched by the unpause in onDispose, which also stops the fanfare; the two
// methods must stay a pair.
void SpriteBigWinCat::onCreate() {
  MusicMan::pause();
  for (const char* name : kFanfare) _loader.playSound(name);
  SpriteBigWin::onCreate();
}

void SpriteBigWinCat::onComplete() {
  // The overlay is the card's and is held weakly, so it may be gone by now; then there is nothing
  // to take off.
  if (_imageOverlay) _imageOverlay->removeFromParent();
  SpriteBigWin::onComplete();
}

void SpriteBigWinCat::onDispose() {
  for (const char* name : kFanfare) GameLoader::stopSound(name);
  MusicMan::unpause();
  SpriteBigWin::onDispose();
}

void SpriteBigWinCat::buildSprite(double coinWon) {
  SpriteBigWin::buildSprite(coinWon);
  buildBanner();
  buildCannon();
  buildAmount(coinWon);
}

Image& SpriteBigWinCat::addCentered(const std::string& nameTexture, Point position) {
  auto& image = add<Image>(_loader.getTexture(nameTexture));
  image.setName(nameTexture);
  image.centerPivot();
  image.setPosition(position);
  return image;
}

void SpriteBigWinCat::buildBanner() {
  auto& banner = addCentered("bigwin", {_area.center().x, px(kBannerY)});
  banner.setScale(0);
  // The second animation is started by the end of the first, so it sets out from 1.2 and not from
  // 0.
  banner.animate(kBannerBeat, Transition::EaseInOut).scale(kBannerScale).onComplete([&banner] {
    banner.animate(kBannerBeat, Transition::EaseInOut).scale(1).swing();
  });
}

void SpriteBigWinCat::buildCannon() {
  auto& cannon = addCentered("cannon", _area.center());
  cannon.setScale(kCannonScale);
  _loader.playSound("cannon");

  TimerGlobalSeconds::addEventListener(*this, [this, &cannon] {
    // The sign of scaleX is the only record of where the cannon points. It starts at 0.8, so the
    // first event makes it -0.8 and the first shot goes left, the second right.
    cannon.setScaleX(-cannon.scaleX());
    // The side is read when the fuse ends, not when it is lit. A fuse longer than the gap between
    // two events would find the cannon turned round again.
    after(kFuseTime, [this, &cannon] { fire(cannon.scaleX() > 0 ? 1 : -1); });
  });
}

void SpriteBigWinCat::buildAmount(double coinWon) {
  auto& label =
      add<SpriteCoinLabelTweenImmediate>(coinWon, px(kAmountHeight), std::nullopt, 0s, kAmountPercentSlow);
  label.setName("amount");
  label.setY(_area.height - px(kAmountMargin) - label.height());
  // The label's width changes as the count runs, so x is worked out afresh on each change, while y
  // is set once.
  const auto center = [this, &label] { label.setX((_area.width - label.width()) / 2); };
  center();
  label.addListenerChange(*this, center);
}

void SpriteBigWinCat::fire(double side) {
  // Only x is mirrored: the muzzle lies 220 to the right or left of the centre and 80 above it,
  // before px is applied.
  const Point muzzle = _area.center() + Point{px(kMuzzle.x) * side, px(kMuzzle.y)};
  _loader.playSound("cannon");
  for (int i = 0; i < kCoinsPerShot; ++i) throwCoin(muzzle, side);
  throwKitten(muzzle, side);
  after(kMeowDelay, [this] { _loader.playSound(kMeows.at(chance().integer(0, kMeows.size()))); });
}

void SpriteBigWinCat::throwCoin(Point muzzle, double side) {
  auto& coin = add<Sprite3D>();
  const auto& icon =
      coin.add<Image>(GameCurrent::getTexture(GameCurrent::layoutUICurrent()->nameTextureIconCoin));
  coin.setScale(kScaleAtMuzzle);
  AnimSpin3D::start(coin);
  coin.setPosition(muzzle - Point{icon.width(), coin.height()} / 2);

  // y grows downward, so negative speeds throw upward and -29 is the faster end. Drawing dy and dx
  // separately spreads the coins of one shot.
  const double dy = chance().real(kCoinSpeedSlowest.y, kCoinSpeedFastest.y);
  const double dx = chance().real(kCoinSpeedSlowest.x, kCoinSpeedFastest.x);
  AnimGravity::start(coin, px(dy), px(dx) * side);
  coin.animate(kGrowTime, Transition::EaseOut).scale(kCoinScale);
}

void SpriteBigWinCat::throwKitten(Point muzzle, double side) {
  auto& kitten = addCentered("kitten", muzzle);
  // The side is in both the first and the last scale: to the left the kitten grows from -0.1 to
  // -1, so it stays mirrored and never turns over on the way.
  kitten.setScaleX(kScaleAtMuzzle * side);
  kitten.setScaleY(kScaleAtMuzzle);
  kitten.animate(kGrowTime, Transition::EaseOut).scaleX(side).scaleY(1);
  AnimGravity::start(kitten, px(kKittenSpeed.y), px(kKittenSpeed.x) * side);
}

}  // namespace purr::game
