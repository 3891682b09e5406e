#pragma once

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite3D.h"

namespace purr::game {

class CardFlipper;
class Kcard;
class iCard;

/// What every card view has: its price, a back to turn to, Collect, the big-win rule and the slide-out.
/// A kind fills `spriteFront()`, calls `buildSprite`, and then reports that the view is built.
class SpriteCard : public Sprite3D {
 public:
  [[nodiscard]] virtual bool fBigWin(double coinWon) const;
  /// Slides it off the bottom of the screen and disposes it.
  virtual void tweenOut();

  /// The card's own size, whatever juts out of it.
  [[nodiscard]] virtual double getWidth() const { return _spriteFront->localBounds().width; }
  [[nodiscard]] virtual double getHeight() const { return _spriteFront->localBounds().height; }

  /// The card is done: when its slide-out ends or, in a tournament, when that starts.
  Signal<> complete;

 protected:
  SpriteCard(const iCard& card, const Kcard& kcard);

  [[nodiscard]] double price() const { return _price; }
  /// The front page: empty at first, and part of the view from `buildSprite` on.
  [[nodiscard]] Container& spriteFront() const { return *_spriteFront; }

  /// Adds the price and the Info button to the front, and the front to the view.
  virtual void buildSprite();
  virtual void buildLabelPrice();
  virtual void buildButtonInfo();
  /// A new blank of the card; null when the kind has none.
  [[nodiscard]] virtual Ref<Image> buildImageBase() { return nullptr; }
  /// The back page, hidden, with its base image and its Back button. Runs at the first flip.
  virtual Container& buildSpriteBack();
  /// The Collect button, standing on the middle of the front's bottom edge.
  virtual Button& buildButtonCollect();
  virtual void flip();

  /// Asks the server for the winnings, then shows the big win or slides out.
  virtual void collectCard();
  /// A kind shows its big win here, and calls `onBigWinEnd` when that is over.
  virtual void showBigWin(double /*coinWon*/) {}
  virtual void onBigWinEnd() { leave(); }

 private:
  void leave();

  const Kcard& _kcard;
  double _price;
  Ref<Container> _spriteFront = make<Container>();
  Ref<CardFlipper> _cardflip;
};

}  // namespace purr::game
