#pragma once

#include "game/helpers/pay/Kbuybag.h"
#include "game/view/dlg/store/StoreCard.h"

namespace purr::game {

/// The card of a coin bag, named like the bag.
class ButtonBag final : public StoreCard {
 public:
  ButtonBag(const AssetManager& assetman, const Kbuybag& kbuybag);
};

}  // namespace purr::game
