#pragma once

#include <memory>

#include "game/data/ui/LayoutUI.h"
#include "game/helpers/LoadProgress.h"
#include "platform/display/Container.h"

namespace purr::game {

class GameLoader;
class SpriteCard;
class SpriteMain;
class SpriteUI;
class UILoader;
class iCard;
class Kcard;

/// The play screen of one card kind: it loads the kind's assets, builds the HUD, and buys and deals cards.
/// The account's dialogs and flying coins end with it.
class SpriteGame final : public Container {
 public:
  /// `spriteMain` shows the progress, and is disposed when the HUD is up.
  /// `card` is one that was bought earlier and not yet collected, or null.
  SpriteGame(SpriteMain& spriteMain, const Kcard& kcard, std::shared_ptr<const iCard> card);

  /// The HUD is up and the dialogs are ready.
  Signal<> ready;

 private:
  void onCreate() override;
  void onDispose() override;

  [[nodiscard]] LoadProgress loadingBar() const;
  void onUILoaded();
  void onGameLoaded();

  void buyCard(double price);
  void buildSpriteCard(std::shared_ptr<const iCard> card, Callback functionBuilt);
  void placeSpriteCardSoon();
  void placeSpriteCard();
  void onCardComplete();
  void onEnterTourney();

  Weak<SpriteMain> _spriteMain;
  const Kcard& _kcard;
  std::shared_ptr<const iCard> _card;
  LayoutUI _layoutUI;
  Ref<GameLoader> _loader;
  Ref<UILoader> _uiloader;
  Ref<SpriteUI> _spriteUI;
  /// The card in play; none between cards.
  Weak<SpriteCard> _spriteCard;
};

}  // namespace purr::game
