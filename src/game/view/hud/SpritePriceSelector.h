#pragma once

#include "platform/display/Container.h"

namespace purr {
class AssetManager;
class Button;
class TextField;
}  // namespace purr

namespace purr::game {

class SpriteNumberFlipper;
class LayoutUI;

using BuyCard = std::function<void(double price)>;

/// Where the player sets a bet, never above the balance, and presses "Buy Card".
/// Its parts are centred on its own x, so it stays in place when the balance gains or loses a digit.
class SpritePriceSelector final : public Container {
 public:
  static constexpr double coinMinBet = 100;

  /// What it is given by reference, and what `functionBuyCard` uses, must outlive it.
  SpritePriceSelector(const AssetManager& assetman, const LayoutUI& layoutUI, BuyCard functionBuyCard,
                      const Rect& rectCard);

  /// A tenth of the balance, kept between one and three minimum bets.
  [[nodiscard]] static double defaultBet(double balance);

  /// Makes its present height on the screen the one that `activate` returns to.
  void setOrigY() { _dyOrig = y(); }
  /// Slides it back into view, ready for a bet.
  void activate();
  /// Fits the bet to the balance, dropping its tens and ones.
  void update();

  /// Of its own controls alone, without the out-of-coins panel.
  [[nodiscard]] Rect localBounds() const override;

  /// The out-of-coins panel was added (true) or removed (false).
  Signal<bool> outOfCoins;

 private:
  void buildDigits(double bet);
  void buildCoinBar();
  void buildButtonBuy();
  void buildButtonTourney();
  void showBet();
  void onBuy();
  void checkOutOfCoins();
  void showOutOfCoins();

  const AssetManager& _assetmanUI;
  const LayoutUI& _layoutUI;
  BuyCard _functionBuyCard;
  Rect _rectCard;
  Container& _controls;
  Ref<SpriteNumberFlipper> _spriteNumberFlipper;
  Ref<TextField> _labelCoin;
  Ref<Button> _buttonBuy;
  Weak<DisplayObject> _dlgOutOfCoins;
  double _dyOrig = 0;
  Task _slide;
};

}  // namespace purr::game
