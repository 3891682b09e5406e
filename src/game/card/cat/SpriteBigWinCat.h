#pragma once

#include "game/view/SpriteBigWin.h"
#include "platform/display/Image.h"

namespace purr::game {

class GameLoader;

/// The cats' big win: a banner, the amount counting up, and a cannon that fires kittens and coins.
class SpriteBigWinCat final : public SpriteBigWin {
 public:
  /// Laid out in `width` by `height`. At its end it takes the card's overlay off its parent, undisposed.
  SpriteBigWinCat(double coinWon, Lifetime owner, Callback callback, GameLoader& loader, Image& imageOverlay,
                  double width, double height);

 private:
  void onCreate() override;
  void onDispose() override;
  void buildSprite(double coinWon) override;
  void onComplete() override;

  Image& addCentered(const std::string& nameTexture, Point position);
  void buildBanner();
  void buildCannon();
  void buildAmount(double coinWon);

  /// `side` is 1 for the right, -1 for the left.
  void fire(double side);
  void throwCoin(Point muzzle, double side);
  void throwKitten(Point muzzle, double side);

  GameLoader& _loader;
  Weak<Image> _imageOverlay;
  Rect _area;
};

}  // namespace purr::game
