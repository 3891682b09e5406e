#pragma once

#include <string>

#include "platform/display/Container.h"

namespace purr {
class AssetManager;
}

namespace purr::game {

/// Opens the bank, and shows its coins and when they can be collected. It keeps the look it was built with.
class SpriteButtonBank : public Container {
 public:
  explicit SpriteButtonBank(const AssetManager& assetman);

  /// It was pressed.
  Signal<> select;

 private:
  /// Adds a line of text to `skin` that is written anew every second.
  void addLine(Container& skin, double yCenter, std::function<std::string()> getText);
};

}  // namespace purr::game
