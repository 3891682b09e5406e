/*
 * Shows the player's level as a number on a star, and the progress to the next level as a bar. A
 * change of `Level` either redraws both or, when a dialog is due, fills the bar and queues the
 * level-up dialog; the number moves on once that closes. `_levelShown` is the level last announced
 * and `_levelReached` the highest seen, so several rises can share one dialog.
 */
#include "game/view/SpriteLevel.h"

#include <algorithm>

#include "game/data/Level.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/ClientQueue.h"
#include "game/helpers/DisplayH.h"
#include "game/view/dlg/DlgLevelup.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace purr::game {
namespace {

constexpr double kXBar = 56;
constexpr Point kCenterStar{52, 38};
constexpr double kSizeNumber = 48;
constexpr double kWidthNumber = 70;

/// The bar starts under the star, so that even a little progress shows.
constexpr double kScaleBarStart = 0.1;
constexpr double kScaleBarRange = 1.65;

constexpr Seconds kPauseRoundDialog = 0.5s;

}  // namespace

SpriteLevel::SpriteLevel(const AssetManager& assetman, const LayoutUI& layoutUI)
    : _imageBg(add<Image>(assetman.getTexture(layoutUI.nameTextureBgLevel))),
      _imageProgress(add<Image>(assetman.getTexture(layoutUI.nameTextureLevelbar))),
      _imageStar(add<Image>(assetman.getTexture(layoutUI.nameTextureBgLevelOverlay))),
      _textfieldLevel(addChild(DisplayH::makeTextFieldSmall("", px(kSizeNumber)))),
      _levelShown(Level::inst().level()),
      _levelReached(_levelShown) {
  _imageProgress.setName("levelBar");
  _imageProgress.setPosition(px(kXBar), (_imageBg.height() - _imageProgress.height()) / 2);
  _imageProgress.setScaleX(0);
  fillBar(Level::inst().percentNext());

  _imageStar.centerPivot();
  _imageStar.setPosition(px(kCenterStar));
  _textfieldLevel.setPosition(_imageStar.position());
  showNumber();

  Level::inst().holdRewardsFor(*this);
  Level::inst().change.connect(*this, [this] { onLevelChange(); });
}

void SpriteLevel::onLevelChange() {
  // Read before `_levelReached` moves, to tell a dialog already due from one that this change
  // brings.
  const bool fWasDue = fDialogDue();
  _levelReached = std::max(_levelReached, Level::inst().level());
  // The dialog that is on its way will announce any further rise too.
  if (fWasDue) return;

  if (fDialogDue()) {
    startLevelup();
  } else {
    showNumber();
    fillBar(Level::inst().percentNext());
  }
}

void SpriteLevel::showNumber() {
  _textfieldLevel.setText(DisplayH::formatInteger(Level::inst().level()));
  // Undoes the shrinking of an earlier, longer number before the new one is fitted.
  _textfieldLevel.setScale(1);
  DisplayH::scaleToSize(_textfieldLevel, px(kWidthNumber));
  _textfieldLevel.centerPivot();
}

void SpriteLevel::fillBar(double percent) {
  // A fill still running would go on writing over the new scale.
  _idTween.cancel();
  if (percent > 0) {
    // Half way gives 0.1 + 1.65 * 0.5 = 0.925, and a full bar 1.75.
    const double scale = kScaleBarStart + kScaleBarRange * std::min(percent, 1.0);
    _idTween = _imageProgress.animate(secondTween, Transition::EaseInOut).scaleX(scale).task();
  } else {
    _imageProgress.setScaleX(0);
  }
}

void SpriteLevel::startLevelup() {
  fillBar(1);
  ClientQueue::inst().ensureEmptyDlg(*this, [this] { after(kPauseRoundDialog, [this] { openDialog(); }); });
}

void SpriteLevel::openDialog() {
  // From level 4 shown to 7 reached, 3 are gained and the dialog is told 2.
  const int levelsGained = toInt(static_cast<double>(_levelReached) - _levelShown);
  _levelShown = _levelReached;
  make<DlgLevelup>(_levelShown, Level::inst().getAllCoinFromLevelups(), levelsGained - 1, *this,
                   [this] { onDialogClosed(); });
}

void SpriteLevel::onDialogClosed() {
  showNumber();
  fillBar(0);
  // When another dialog is due by then, the bar goes to full for it instead of showing the
  // progress.
  after(kPauseRoundDialog, [this] { fillBar(fDialogDue() ? 1 : Level::inst().percentNext()); });
}

}  // namespace purr::game
