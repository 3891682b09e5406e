#pragma once

#include <string>

#include "game/data/Kcard.h"
#include "platform/render/Texture.h"

namespace purr::game {

/// The kind being played and its assets, for code that has no game screen at hand. All are null until the
/// first `setCurrent`. After a logout they stay, and the disposed loaders answer "nothing".
class GameCurrent {
 public:
  static void setCurrent(const Kcard& kcard, AssetManager& assetman, const LayoutUI& layoutUI,
                         GameLoader& loaderGame);

  [[nodiscard]] static const Kcard* kcardCurrent();
  [[nodiscard]] static AssetManager* assetmanUICurrent();
  [[nodiscard]] static const LayoutUI* layoutUICurrent();
  [[nodiscard]] static GameLoader* loaderGame();

  /// From the current UI atlas; nothing when that lacks it.
  [[nodiscard]] static Texture getTexture(const std::string& name);
};

}  // namespace purr::game
