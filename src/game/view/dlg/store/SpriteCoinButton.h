#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/display/Container.h"

namespace purr::game {

/// The bar that shows an amount at the top of a store card. A negative one is a price to pay.
class SpriteCoinButton final : public Container {
 public:
  SpriteCoinButton(const AssetManager& assetman, double coin, double widthCard, bool fNegative = false);
};

}  // namespace purr::game
