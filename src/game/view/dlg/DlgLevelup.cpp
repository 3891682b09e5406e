/*
 * Takes the player from the news of a level to its reward in steps, each started by the one
 * before: wait for the loader's bitmap slot, load a picture, lay it over the reward, wait for the
 * scratching, count the coins out, close. The title rows go in during construction, but nothing is
 * shown until loading has ended. The credit is left to close(), which both a finished count and an
 * empty reward lead to.
 */
#include "game/view/dlg/DlgLevelup.h"

#include <fmt/format.h>

#include "game/data/CoinDebt.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/PromptMan.h"
#include "game/scratch/PlainCover.h"
#include "game/scratch/ScratchImage.h"
#include "game/view/SpriteCoinTweenLinkedDialog.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

// One name serves whichever picture is drawn, so only one can be held under it at a time; hence
// the wait for a free slot in build() and the disposal in close().
constexpr const char* kNamePicture = "levelup_scratch";
constexpr int kPictures = 9;
constexpr Point kSizePicture{720, 440};

constexpr double kShareOfStage = 0.8;
constexpr double kSizeTitle = 120;
constexpr double kHeightReward = 120;
constexpr double kGapRow = -50;
constexpr double kDyBelowCenter = 30;
constexpr double kPercentSlow = 0.2;
constexpr double kScaleFlyingCoins = 0.7;

constexpr Seconds kTimeToAdmire = 1s;

}  // namespace

DlgLevelup::DlgLevelup(int level, Ref<CoinDebt> reward, int levelChanged, const Lifetime& owner,
                       Callback callback)
    : Dlg(false, {}, true, kShareOfStage * DisplayH::getWidth()),
      _reward(std::move(reward)),
      _callback(guarded(owner, std::move(callback))),
      _loader(refTo(*GameCurrent::loaderGame())) {
  addTitle(fmt::format("You're Level {}!", level), px(kSizeTitle));
  // The first level is not in the number, so 2 reads as "3 times", and 0 adds no row.
  if (levelChanged > 0) {
    add(buildText(fmt::format("You've leveled up {} times!", levelChanged + 1), true), px(kGapRow));
  }
}

void DlgLevelup::build() {
  _loader->whenBitmapSlotFree(*this, [this] { loadPicture(); });
}

void DlgLevelup::loadPicture() {
  _loader->enqueueBitmapData(fmt::format("menu/levelup/{}.png", chance().integer(0, kPictures)),
                             kNamePicture);
  _loader->loadQueue(*this, [this] { showReward(); });
}

void DlgLevelup::showReward() {
  _spriteCoinTween = make<SpriteCoinTweenLinkedDialog>(_reward->coin(), px(kHeightReward), std::nullopt,
                                                       kPercentSlow, 0, kScaleFlyingCoins);
  _spriteCoinTween->resetPivot();
  _spriteCoinTween->complete.once(*this, [this] { close(); });

  // The plain cover stands in when the picture is not there, so the reward can still be scratched
  // free.
  coverReward(orPlainCover(_loader->getBitmapData(kNamePicture), kSizePicture));
  showModal();
  // Comes after showModal(), which centres the dialog and would undo an earlier shift.
  moveBy(0, px(kDyBelowCenter));
}

void DlgLevelup::coverReward(const Bitmap& picture) {
  const auto cover = make<ScratchImage>(picture);
  cover->setX((getWidthTrue() - cover->getWidthTrue()) / 2);
  add(cover, px(kGapRow));

  // Index 0 puts the coins beneath the cover's other children, so that scratching uncovers them.
  cover->addChildAt(_spriteCoinTween, 0);
  DisplayH::centerIn(*_spriteCoinTween, {0, 0, cover->getWidthTrue(), cover->getHeightTrue()});

  // The arrow comes once the dialog has been centred by its size.
  after(0s, [&target = *cover] { PromptMan::inst().showPrompt(target, PromptMan::Side::Left); });
  cover->select.once(*this, [&target = *cover] { PromptMan::inst().removePrompt(target); });
  cover->complete.once(*this, [this] { after(kTimeToAdmire, [this] { payOut(); }); });
}

void DlgLevelup::payOut() {
  if (_reward->coin() > 0) {
    _spriteCoinTween->startCoinTotalTween(false);
  } else {
    close();  // a count from 0 would never complete
  }
}

void DlgLevelup::close() {
  // Credited here and not when the count ends, so that a close at an earlier step still pays in
  // full.
  _reward->credit();
  _loader->disposeBitmapData(kNamePicture);
  Dlg::close();
  _callback();
}

}  // namespace purr::game
