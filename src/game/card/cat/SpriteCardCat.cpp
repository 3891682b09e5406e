/*
 * Builds a cat card's front and back and runs it from the first scratch to the collect. onCreate
 * settles music and background; buildSprite then runs at once or only after a load, and until it
 * has, the spaces, labels and bonus queue do not exist. Each space reports its coins to
 * onSpaceComplete, while a found bonus goes through buildBonus to the queue. Once every space has
 * reported, showEndTween dims the card and shows the total or a taunt. The end and the big win
 * share one dark overlay.
 */
#include "game/card/cat/SpriteCardCat.h"

#include <algorithm>
#include <stdexcept>

#include "game/card/cat/BonusQueue.h"
#include "game/card/cat/CardCat.h"
#include "game/card/cat/GameLoaderCat.h"
#include "game/card/cat/Kcatvoice.h"
#include "game/card/cat/SpriteBigWinCat.h"
#include "game/card/cat/SpriteCoverSpace.h"
#include "game/card/cat/SpritePayTableCat.h"
#include "game/card/cat/SpriteRewardsCat.h"
#include "game/data/Kcard.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/MusicMan.h"
#include "game/helpers/Palette.h"
#include "game/view/CoinTotalTweener.h"
#include "game/view/SpriteCoinLabelTween.h"
#include "platform/core/Context.h"
#include "platform/core/Numbers.h"
#include "platform/display/Button.h"

namespace purr::game {
namespace {

constexpr Rect kGridBase{32, 32, 64, 64};
constexpr double kHeightCard = 1350;
constexpr Point kCornerBg{16, 120};
constexpr double kTopLogo = -6;
constexpr double kMarginBackText = 60;

constexpr double kFontSizeMiddle = 120;
constexpr double kOffsetMiddleX = 10;
/// Room for the tall cats, which outgrow their space.
constexpr double kGapMiddle = 20;
constexpr Point kOffsetMiddleSpace{-30, -120};

constexpr double kAlphaEnd = 0.7;
constexpr double kAlphaBigWin = 0.9;
constexpr double kScaleTotalEnd = 1.3;
constexpr double kRiseTotal = 260;
constexpr double kRiseCollect = 80;
constexpr double kFontSizeLoser = 110;
// Three full turns and a sixteenth of pi more, so the text comes to rest tilted by 11.25 degrees.
constexpr double kSpinLoser = 6 * kPi + kPi / 16;

}  // namespace

// The base is initialised first, so it reads *card before the pointer is moved into _card.
SpriteCardCat::SpriteCardCat(std::shared_ptr<const CardCat> card, GameLoaderCat& loader,
                             Callback functionBuilt)
    : SpriteCard(*card, Kcard::Purrvana()),
      _card(std::move(card)),
      _loader(loader),
      _functionBuilt(std::move(functionBuilt)),
      _kbackground(KbackgroundCat::fromCoin(price())) {}

void SpriteCardCat::onCreate() {
  // Stores this card's background as the current one and returns the one before, which is none for
  // the first card. A first card with Spring therefore leaves the music alone but still loads its
  // background, since none does not equal Spring.
  const auto kbackgroundBefore = std::exchange(KbackgroundCat::kbackgroundCurrent(), _kbackground);
  // A new game screen plays Spring's music already.
  if (_kbackground != kbackgroundBefore.value_or(KbackgroundCat::Spring)) {
    MusicMan::streamMusic(Kcard::Purrvana(), _kbackground.nameMusic());
  }
  if (_card->fHasBonus()) Kcatvoice::preloadBonusVoices();

  if (_kbackground == kbackgroundBefore) {
    buildSprite();
  } else {
    _loader.loadBackground(_kbackground, *this, [this] { buildSprite(); });
  }
}

int SpriteCardCat::getCkcatStarted(Kcat kcat) const {
  return static_cast<int>(std::ranges::count_if(_rgspriteCover, [kcat](const SpriteCover* space) {
    return space->getKcat() == kcat && space->fStarted();
  }));
}

void SpriteCardCat::buildSprite() {
  buildScene();
  // The number of spaces built so far is the next position, so the first cat of rgkcatWon gets 0,
  // the middle, where the pay is multiplied.
  for (const Kcat kcat : _card->rgkcatWon()) buildSpace(kcat, static_cast<int>(_rgspriteCover.size()));
  SpriteCard::buildSprite();

  _spriteLabels = make<SpriteRewardsCat>(_loader, _rectCard, _rgspriteCover);
  _spriteLabels->busy.connect(*this, [this](Seconds duration) { ignoreTouches(duration); });
  spriteFront().addChild(_spriteLabels);

  _bonusQueue = own<BonusQueue>(
      BonusQueue::Table{*_card, _loader, _kbackground, spriteFront(), *_imageDarkOverlay, _rgspriteCover});
  // Adding a child again moves it to the top, so the labels lie over the rest of the front once a
  // bonus game has ended.
  _bonusQueue->gameOver.connect(*this, [this] { spriteFront().addChild(_spriteLabels); });
  _functionBuilt();
}

void SpriteCardCat::buildScene() {
  const auto imageBg = make<Image>(_loader.getTexture("bg"));
  imageBg->setPosition(px(kCornerBg));
  _rectBg = imageBg->bounds();
  // Repeats the background's left margin on the right. It has to be set before buildImageBase,
  // which takes its size from getWidth and getHeight, and both read this rectangle.
  _rectCard = {0, 0, _rectBg.width + 2 * _rectBg.x, px(kHeightCard)};

  spriteFront().addChild(buildImageBase());
  spriteFront().addChild(imageBg);
  auto& logo = spriteFront().add<Image>(_loader.getTexture("logo"));
  logo.setPosition((getWidth() - logo.width()) / 2, px(kTopLogo));

  // A second base image, so the overlay has the card's own outline. It stays off the front until
  // raiseOverlay adds it.
  _imageDarkOverlay = buildImageBase();
  _imageDarkOverlay->setName("overlay");
  _imageDarkOverlay->setColor(kBlack);
}

Ref<Image> SpriteCardCat::buildImageBase() {
  auto image = make<Image>(_loader.getTexture("base"));
  image->setScale9Grid(px(kGridBase));
  image->setColor(_kbackground.colorBase());
  image->setSize(getWidth(), getHeight());
  return image;
}

void SpriteCardCat::buildSpace(Kcat kcat, int iPosition) {
  const std::optional<Point> point = _kbackground.getPoint(iPosition);
  if (!point) throw std::logic_error("Too many cats not enough points");

  const SpriteCover::Slot slot{kcat, price(), iPosition, [this](SpriteCover& found) { buildBonus(found); },
                               [this](Kcat started) { return getCkcatStarted(started); }};
  const Ref<SpriteCover> space = _kbackground == KbackgroundCat::Space
                                     ? make<SpriteCoverSpace>(_loader, slot)
                                     : make<SpriteCover>(_loader, slot, _kbackground);
  const Point center = _rectBg.topLeft() + Point{_rectBg.width * point->x, _rectBg.height * point->y};
  // The point is a fraction of the background: 0.5 of a width of 1000 is 500 from its left edge.
  // The space still stands at the origin here, so the centre of its area is exactly the offset to
  // take off.
  space->setPosition(center - space->area().center());
  space->complete.once(*this, [this, &reporter = *space](double coin) { onSpaceComplete(reporter, coin); });

  // The label goes in before its space and so lies under it.
  if (space->fMiddle()) buildLabelMiddle(space->area());
  _rgspriteCover.push_back(&spriteFront().addChild(space));
}

void SpriteCardCat::buildLabelMiddle(const Rect& areaSpace) {
  auto& text = spriteFront().addChild(
      DisplayH::makeTextFieldSmall("2x", px(kFontSizeMiddle), Kfont::PrimaryGame(), kColorGold));
  const bool fBelow = _kbackground == KbackgroundCat::Home || _kbackground == KbackgroundCat::Space;
  text.setPosition(areaSpace.center().x - text.width() / 2 + px(kOffsetMiddleX),
                   fBelow ? areaSpace.bottom() : areaSpace.y - px(kGapMiddle) - text.height());
  // The area was read before SpriteCoverSpace lifts itself, which happens a moment later, so a
  // change to that lift calls for a change to this offset.
  if (_kbackground == KbackgroundCat::Space) text.setPosition(text.position() + px(kOffsetMiddleSpace));
}

Container& SpriteCardCat::buildSpriteBack() {
  Container& back = SpriteCard::buildSpriteBack();
  back.add<SpritePayTableCat>(_loader, price(), getWidth(), _rectBg.width - px(kMarginBackText));
  return back;
}

void SpriteCardCat::onSpaceComplete(SpriteCover& space, double coin) {
  _spriteLabels->report(space, coin);
  // Empty spaces count as well, since they report 0. A space with Galactic Cat counts only when
  // its `complete` is emitted, which SpriteCover does not do itself for that cat.
  if (++_cCoverScratched == std::ssize(_rgspriteCover)) after(1.2s, [this] { showEndTween(); });
}

void SpriteCardCat::buildBonus(SpriteCover& space) {
  ignoreTouches(2s);
  after(2s, [this, &space] { _bonusQueue->play(space); });
}

void SpriteCardCat::ignoreTouches(Seconds duration) {
  // Counts the pauses that overlap. With one of 2s from 0 and one of 1s from 1.5s, the count is 2,
  // falls to 1 at 2s, and touches return only at 2.5s. A plain flag would let them back at 2s.
  ++_cTouchPause;
  setTouchable(false);
  after(duration, [this] { setTouchable(--_cTouchPause == 0); });
}

void SpriteCardCat::raiseOverlay(double alpha) {
  // Collect can be answered before the card's end has faded in, and the big win would then be too light.
  _fadeOverlay.cancel();
  // This covers whatever is on the front already, so things that must stay bright are added after
  // the call.
  spriteFront().addChild(_imageDarkOverlay).setAlpha(alpha);
}

void SpriteCardCat::showEndTween() {
  raiseOverlay(0);
  // The task is kept so that raiseOverlay can cancel this fade if the big win comes before it is
  // done.
  _fadeOverlay = _imageDarkOverlay->animate(0.5s).alpha(kAlphaEnd).task();

  if (SpriteCoinLabelTween* total = _spriteLabels->total()) {
    // Moves the total out of the labels to the front, above the overlay. No total means nothing
    // was won, and the taunt takes its place.
    spriteFront().addChild(*total);
    total->animate(0.5s, Transition::EaseInOut).scale(kScaleTotalEnd).y(total->y() - px(kRiseTotal));
  } else {
    buildLabelLoser();
  }

  Button& collect = buildButtonCollect();
  collect.setAlpha(0);
  collect.animate(0.5s).alpha(1).y(collect.y() - px(kRiseCollect));
}

void SpriteCardCat::buildLabelLoser() {
  const char* taunt = chance().integer(0, 2) == 0 ? "Cat-astrophe!" : "You've gotta be kitten me!";
  auto& text = spriteFront().addChild(DisplayH::makeTextFieldWrap(
      taunt, px(kFontSizeLoser), getWidth() / 2, Kfont::PrimaryGame(), kColorGold, Align::Center));
  text.setName("loser");
  text.centerPivot();
  text.setPosition(_rectCard.center());
  text.setScale(0);
  text.animate(1.5s, Transition::EaseInOutBack).scale(1).rotation(kSpinLoser);
  _loader.playSound("swish", 1, 0.5s);
}

void SpriteCardCat::collectCard() {
  SpriteCard::collectCard();
  // Without a total there is no place for the coins to start from, so no burst is begun.
  if (const SpriteCoinLabelTween* total = _spriteLabels->total()) {
    const Point corner = total->stageBounds().topLeft();
    CoinTotalTweener::inst().registerPointCard(corner);
    CoinTotalTweener::inst().startTweenBurst(corner);
  }
}

void SpriteCardCat::showBigWin(double coinWon) {
  raiseOverlay(kAlphaBigWin);
  // The big win takes this same overlay off the front when it completes, which also ends the
  // dimming from the card's end.
  spriteFront().add<SpriteBigWinCat>(
      coinWon, *this, [this] { onBigWinEnd(); }, _loader, *_imageDarkOverlay, getWidth(), getHeight());
}

}  // namespace purr::game
