/*
 * Runs one space of a card from covered to uncovered. onCreate builds the cover through the
 * virtual build, measures it, and puts the cat beneath through the virtual placeCat. Selecting the
 * scratch image picks the cat's voice; completing it plays voice and clip, and then the space
 * reports either its coins or a bonus, not both.
 */
#include "game/card/cat/SpriteCover.h"

#include "game/card/cat/ConstCat.h"
#include "game/card/cat/GameLoaderCat.h"
#include "game/card/cat/Kcatanim.h"
#include "game/card/cat/Kcatvoice.h"
#include "game/data/GameInfo.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PromptMan.h"
#include "game/helpers/SoundMan.h"

namespace purr::game {
namespace {

constexpr double kPercentCompleteHome = 0.6;
constexpr double kScaleCatHome = 0.9;
constexpr double kScaleCatWinter = 0.85;
constexpr Point kOffsetCatWinter{30, 20};
constexpr double kScalePrompt = 0.5;
constexpr Point kOffsetPrompt{28, 120};
constexpr double kVolumeVoice = 3;
constexpr double kVolumeVoiceDapper = 7;

}  // namespace

SpriteCover::SpriteCover(GameLoaderCat& loader, Slot slot, KbackgroundCat kbackground)
    : _loader(loader), _slot(std::move(slot)), _kbackground(kbackground) {}

void SpriteCover::onCreate() {
  setName("space" + std::to_string(_slot.iPosition));
  build(_loader);
  // Measured before the cat goes in, or its frames would widen the area by which the card places
  // the space. By now build must have called addCover, since _scratchImage is used below.
  _area = localBounds();
  if (_slot.kcat != Kcat::Empty) addCat();

  addedToStage.once(*this, [this] { _scratchImage->setParentTouch(*parent()); });
  _scratchImage->complete.once(*this, [this] { onComplete(); });
}

int SpriteCover::multiplier() const {
  return fMiddle() ? ConstCat::inst().multiplierMiddle : 1;
}

double SpriteCover::getCoinWon() const {
  if (_slot.kcat == Kcat::Empty) return 0;
  // Rounds up once, after multiplying: a price of 3 at 0.5 pays 2, and with a multiplier of 2 it
  // pays 3, not 4.
  return std::ceil(_slot.price * _slot.kcat.percentPay() * multiplier());
}

void SpriteCover::build(GameLoaderCat& loader) {
  AttrbScratchImage attrb;
  if (_kbackground == KbackgroundCat::Home) attrb.percentCompleteToAuto = kPercentCompleteHome;
  addCover(loader, attrb);
  // SpriteCoverSpace overrides build without calling this one, so its spaces show no prompt.
  if (GameInfo::cardsCollected() == 0) after(0.5s, [this] { showPrompt(); });
}

void SpriteCover::addCover(GameLoaderCat& loader, const AttrbScratchImage& attrb) {
  _scratchImage = make<ScratchImage>(loader.getBitmapCover(), attrb);
  addChild(_scratchImage);
}

void SpriteCover::addCat() {
  _mcCat = Kcatanim::fromKcat(_slot.kcat).createMovieClip(_loader);
  placeCat(addChildAt(_mcCat, 0));
  _scratchImage->select.once(*this, [this] {
    // The clip depends on how many spaces of this cat have been started, so it cannot be chosen
    // when the space is built.
    _soundVoice = Kcatvoice::getSound(_slot.kcat, _slot.functionCkcatStarted(_slot.kcat));
  });
}

void SpriteCover::placeCat(MovieClip& mcCat) const {
  const Kcatanim& kcatanim = Kcatanim::fromKcat(_slot.kcat);
  // Despite its name, the override is added to the cat's own offset.
  Point offset = px(Point{kcatanim.offsetX, kcatanim.offsetY}) +
                 _kbackground.getPointOverride(_slot.kcat).value_or(Point{});
  if (_kbackground == KbackgroundCat::Home) mcCat.setScale(kcatanim.scale * kScaleCatHome);
  if (_kbackground == KbackgroundCat::Winter) {
    mcCat.setScale(kcatanim.scale * kScaleCatWinter);
    offset = offset + px(kOffsetCatWinter);
  }
  // Centring depends on the size, so it follows the scaling; the offset comes last, or centring
  // would undo it.
  DisplayH::centerIn(mcCat, _area);
  mcCat.moveBy(offset.x, offset.y);
}

void SpriteCover::showPrompt() {
  // The space may have been finished during the delay. Its `complete` would then have passed, and
  // nothing here would take the prompt away.
  if (fFinished()) return;
  const Point offset = px(kOffsetPrompt);
  PromptMan::inst().showPrompt(*_scratchImage, PromptMan::Side::Top, kScalePrompt, offset.x, offset.y);
  _scratchImage->complete.once(*this, [this] { PromptMan::inst().removePrompt(*_scratchImage); });
}

void SpriteCover::onComplete() {
  if (_mcCat) {
    SoundMan::playExternalSound(_soundVoice, _slot.kcat == Kcat::Dapper ? kVolumeVoiceDapper : kVolumeVoice);
    _mcCat->play();
  }
  if (_slot.kcat == Kcat::Galactic) {
    _slot.functionBonusFound(*this);
  } else {
    complete.emit(getCoinWon());
  }
}

}  // namespace purr::game
