#pragma once

#include "platform/display/Container.h"

namespace purr {
class AssetManager;
class TextField;
}  // namespace purr

namespace purr::game {

class LayoutUI;

/// The HUD's coin counter, with the "+" that opens the store. Flying coins land on it.
/// It glides to each new balance, and can be paused or linked to a paying dialog through the event hub.
class SpriteCoinDisplay final : public Container {
 public:
  SpriteCoinDisplay(const AssetManager& assetman, const LayoutUI& layoutUI);

 private:
  void attachCounter(TextField& label);
};

}  // namespace purr::game
