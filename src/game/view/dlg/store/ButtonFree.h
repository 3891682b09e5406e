#pragma once

#include "game/view/dlg/store/StoreCard.h"

namespace purr::game {

/// The card of a promotion, named like its title.
class ButtonFree final : public StoreCard {
 public:
  /// With `fIcon` the title leaves room for the picture of `loadTexture`.
  ButtonFree(const AssetManager& assetman, const std::string& stTitle, double valueCoins, bool fIcon);

  /// Shows the picture at that address, if and when it arrives.
  void loadTexture(const std::string& url);
};

}  // namespace purr::game
