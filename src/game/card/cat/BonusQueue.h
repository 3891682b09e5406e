#pragma once

#include <deque>
#include <vector>

#include "game/card/cat/KbackgroundCat.h"
#include "platform/core/Owner.h"
#include "platform/core/Signal.h"

namespace purr {
class Container;
class Image;
}  // namespace purr

namespace purr::game {

class CardCat;
class GameLoaderCat;
class SpriteBonusCat;
class SpriteCover;

/// Plays the bonus games of one card on its front, one after the other, while its spaces rest.
class BonusQueue final : public Owner {
 public:
  /// The parts of the card that a game uses. All outlive the queue.
  struct Table {
    const CardCat& card;
    GameLoaderCat& loader;
    KbackgroundCat kbackground;
    Container& front;
    Image& overlay;
    std::vector<SpriteCover*> rgspriteCover;
  };

  explicit BonusQueue(Table table) : _table(std::move(table)) {}

  /// Plays that space's game as soon as no other runs, then makes the space report its winnings.
  void play(SpriteCover& space);

  /// A game has left the front, and its planets circle their space.
  Signal<> gameOver;

 private:
  void startGame();
  void finishGame(SpriteBonusCat& game);

  Table _table;
  /// The space whose game runs comes first.
  std::deque<SpriteCover*> _rgspriteWaiting;
};

}  // namespace purr::game
