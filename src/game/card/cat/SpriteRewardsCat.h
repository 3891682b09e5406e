#pragma once

#include <vector>

#include "platform/display/Container.h"

namespace purr::game {

class GameLoader;
class SpriteCoinLabelTween;
class SpriteCover;

/// The layer over a card's spaces that shows what they pay: each reward, the triples and the total.
class SpriteRewardsCat final : public Container {
 public:
  /// `rectCard` is the card's own area. The spaces, in slot order, outlive this layer.
  SpriteRewardsCat(GameLoader& loader, const Rect& rectCard, std::vector<SpriteCover*> rgspriteCover);

  /// Shows and adds up the reward of a space, then triples its cat's spaces if enough are finished.
  void report(SpriteCover& space, double coin);

  /// The running total; null until a cat has been paid.
  [[nodiscard]] SpriteCoinLabelTween* total() const { return _spriteCoinLabelTotal.get(); }

  /// A triple is being shown: the card should take no touches for that long.
  Signal<Seconds> busy;

 private:
  void addLabelReward(SpriteCover& space, double coin);
  SpriteCoinLabelTween& popUpLabel(std::string name, double height, Point center);
  void checkTripleBonus(const SpriteCover& space);
  void tripleAll(const std::vector<SpriteCover*>& rgspriteMatch);
  void add3xMultiplier(SpriteCover& space, Seconds delay, int iSound);

  GameLoader& _loader;
  Rect _rectCard;
  std::vector<SpriteCover*> _rgspriteCover;
  Ref<SpriteCoinLabelTween> _spriteCoinLabelTotal;
};

}  // namespace purr::game
