#pragma once

#include "game/card/cat/SpriteCardCat.h"
#include "game/card/cat/SpriteCover.h"
#include "support/game/GameTest.h"

namespace purr::test {

/// The whole game, with a player's hands on its cards. Each step throws when the game does not follow.
class CardTest : public GameTest {
 protected:
  /// Makes the player rich, and so far on that no level-up interrupts the play.
  void makeHighRoller();

  /// Enters the game if need be, presses "Buy Card" and waits until the card has landed.
  game::SpriteCardCat& buyCard(std::optional<double> bet = {});
  /// Waits until a card lies still and takes touches.
  game::SpriteCardCat& awaitCard();

  [[nodiscard]] static game::SpriteCover& space(int iPosition);
  /// Where the cover itself is on the stage, without its dust.
  [[nodiscard]] static Rect areaOf(const game::ScratchImage& cover);
  /// Waits until the cover takes touches, then rubs it off or, in tap mode, taps it.
  void scratch(game::ScratchImage& cover);
  void scratch(int iPosition) { scratch(space(iPosition).scratchImage()); }
  /// One stroke that rubs those spaces off in turn.
  void scratchInOneStroke(std::initializer_list<int> rgiPosition);
  /// Scratches the spaces that are left, playing each bonus game to its end.
  void finishCard();

  /// Waits until the bonus game offers a fresh step, and gives that choice's cover.
  game::ScratchImage& awaitChoice(int iChoice);
  void pickChoice(int iChoice) { scratch(awaitChoice(iChoice)); }
  /// Picks the first choice of each step until no bonus game is left on the card.
  void finishBonus();

  /// The amount that a coin label of that name is counting to.
  [[nodiscard]] static double amountOf(std::string_view name);
  /// Presses Collect as soon as it can be, and gives the total that the card had at that moment.
  double collect();
};

}  // namespace purr::test
