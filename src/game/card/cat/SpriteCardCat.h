#pragma once

#include <memory>
#include <vector>

#include "game/card/cat/KbackgroundCat.h"
#include "game/view/SpriteCard.h"

namespace purr::game {

class BonusQueue;
class CardCat;
class GameLoaderCat;
class SpriteCover;
class SpriteRewardsCat;

/// A cat card on screen: a scene with a space in each slot, and the pay table on its back.
class SpriteCardCat final : public SpriteCard {
 public:
  /// Calls `functionBuilt` once its front stands: before `make` returns, unless a background must load.
  SpriteCardCat(std::shared_ptr<const CardCat> card, GameLoaderCat& loader, Callback functionBuilt);

  [[nodiscard]] double getWidth() const override { return _rectCard.width; }
  [[nodiscard]] double getHeight() const override { return _rectCard.height; }
  /// How many spaces of that cat the player has begun to scratch.
  [[nodiscard]] int getCkcatStarted(Kcat kcat) const;

 private:
  void onCreate() override;
  void buildSprite() override;
  [[nodiscard]] Ref<Image> buildImageBase() override;
  Container& buildSpriteBack() override;
  void collectCard() override;
  void showBigWin(double coinWon) override;

  void buildScene();
  void buildSpace(Kcat kcat, int iPosition);
  void buildLabelMiddle(const Rect& areaSpace);
  void buildLabelLoser();

  void onSpaceComplete(SpriteCover& space, double coin);
  void buildBonus(SpriteCover& space);
  void showEndTween();
  /// Puts the overlay on top at that alpha, ending the fade of the card's end.
  void raiseOverlay(double alpha);
  /// Takes no touches for that long; the last of several such pauses decides.
  void ignoreTouches(Seconds duration);

  std::shared_ptr<const CardCat> _card;
  GameLoaderCat& _loader;
  Callback _functionBuilt;
  KbackgroundCat _kbackground;
  Rect _rectCard;
  Rect _rectBg;
  std::vector<SpriteCover*> _rgspriteCover;
  /// On the front only while it dims the card.
  Ref<Image> _imageDarkOverlay;
  Task _fadeOverlay;
  Ref<SpriteRewardsCat> _spriteLabels;
  Weak<BonusQueue> _bonusQueue;
  int _cCoverScratched = 0;
  int _cTouchPause = 0;
};

}  // namespace purr::game
