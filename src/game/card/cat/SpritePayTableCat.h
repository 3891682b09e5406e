#pragma once

#include "game/card/cat/Kcat.h"
#include "platform/display/Container.h"
#include "platform/render/Color.h"

namespace purr::game {

class GameLoader;

/// What the back of a card says: each cat's pay at the card's price, and the rules.
class SpritePayTableCat final : public Container {
 public:
  /// For a back that is `width` wide, with texts no wider than `widthText`.
  SpritePayTableCat(const GameLoader& loader, double price, double width, double widthText);

 private:
  void addCat(const GameLoader& loader, Kcat kcat, double price, Point corner);
  void addRule(const std::string& factor, Color color, const std::string& rule, const Rect& line);
};

}  // namespace purr::game
