#pragma once

#include "game/data/ui/LayoutUI.h"
#include "game/view/hud/SpritePriceSelector.h"
#include "platform/display/Container.h"

namespace purr::game {

class GameLoader;
class Kcheevo;
class LabelWaiting;
class SpriteAchievementSide;
class SpriteCheevo;
class SpriteMain;
class SpriteTopbar;
class Kcard;

/// The HUD, which frames the card in play: the top bar, the achievements, and the bet selector between cards.
/// It completes itself on reaching the stage, and then disposes the start screen.
class SpriteUI : public Container {
 public:
  /// What it is given by reference, and what `functionBuyCard` uses, must outlive it.
  SpriteUI(Weak<SpriteMain> spriteMain, AssetManager& assetman, const LayoutUI& layoutUI, const Kcard& kcard,
           BuyCard functionBuyCard, GameLoader& loader, bool fCardCarried);

  [[nodiscard]] AssetManager& getAssetManager() const { return _assetman; }
  /// The part of the stage that is left for the card.
  [[nodiscard]] Rect getRectCard() const;

  /// Brings the bet selector back or, in a tournament, buys the next card.
  void onCardComplete();
  void hideLabelWaiting();

 protected:
  /// One card of the achievement sidebar.
  [[nodiscard]] virtual Ref<SpriteCheevo> buildSpriteAchievement(const std::shared_ptr<Kcheevo>& kcheevo);

 private:
  void buildAchievementSide();
  void buildPriceSelector(bool fCardCarried);
  void buildLabelWaiting();

  AssetManager& _assetman;
  const LayoutUI& _layoutUI;
  const Kcard& _kcard;
  BuyCard _functionBuyCard;
  GameLoader& _loader;
  Ref<SpriteTopbar> _spriteTopbar;
  Ref<SpriteAchievementSide> _spriteAchievementSide;
  Ref<SpritePriceSelector> _spritePriceSelector;
  Ref<LabelWaiting> _labelWaiting;
};

}  // namespace purr::game
