/*
 * Holds one shared record of the kind in play, which `setCurrent` replaces as a whole and the
 * getters read, so kind, atlas, layout and loader belong together.
 */
#include "game/data/GameCurrent.h"

#include <optional>

#include "game/helpers/GameLoader.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

struct Current {
  const Kcard* kcard = nullptr;
  Ref<AssetManager> assetmanUI;
  std::optional<LayoutUI> layoutUI;
  Ref<GameLoader> loaderGame;
};

Current& current() {
  return appState<Current>();
}

}  // namespace

void GameCurrent::setCurrent(const Kcard& kcard, AssetManager& assetman, const LayoutUI& layoutUI,
                             GameLoader& loaderGame) {
  // The kind is kept by address and must outlive the record, as one from `Kcard::add` does. The
  // layout is copied.
  current() = {&kcard, refTo(assetman), layoutUI, refTo(loaderGame)};
}

const Kcard* GameCurrent::kcardCurrent() {
  return current().kcard;
}

AssetManager* GameCurrent::assetmanUICurrent() {
  return current().assetmanUI.get();
}

const LayoutUI* GameCurrent::layoutUICurrent() {
  const auto& layoutUI = current().layoutUI;
  // Points into the shared record, so the next `setCurrent` changes what a kept pointer shows.
  return layoutUI ? &*layoutUI : nullptr;
}

GameLoader* GameCurrent::loaderGame() {
  return current().loaderGame.get();
}

Texture GameCurrent::getTexture(const std::string& name) {
  const AssetManager* assetman = assetmanUICurrent();
  return assetman ? assetman->getTexture(name) : Texture();
}

}  // namespace purr::game
