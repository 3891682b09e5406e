#pragma once

#include "game/view/ButtonF.h"
#include "game/view/dlg/store/SpriteCoinButton.h"

namespace purr::game {

/// One offer of the store: a button with a card for its face.
class StoreCard : public ButtonF {
 public:
  /// The card alone, without the clear margins of what lies on it.
  [[nodiscard]] Rect localBounds() const override { return _card; }

 protected:
  StoreCard(const AssetManager& assetman, std::string name);

  /// What lies on the card's background.
  [[nodiscard]] Container& content() const { return *_content; }
  SpriteCoinButton& addCoinBar(const AssetManager& assetman, double coin, bool fNegative = false);
  /// Adds a text with centred lines, round a height on the card. Both numbers are design values.
  void addCaption(const std::string& text, double fontsize, double yCenter);
  /// Puts `dob` in the middle of the card, or `dy` (a design value) below it.
  void center(DisplayObject& dob, double dy = 0) const;

 private:
  Ref<Container> _content = make<Container>();
  Rect _card;
};

}  // namespace purr::game
