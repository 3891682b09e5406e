/*
 * Queues a card's atlas and font, then loads them as one batch whose ratio drives both callbacks.
 * An error sets the flag and shows a dialog, but does not reach callback, so its receiver has to
 * ask fError.
 */
#include "game/helpers/UILoader.h"

#include "game/Config.h"
#include "game/data/Kcard.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DebugMode.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/URLBuilder.h"
#include "platform/core/Numbers.h"

namespace purr::game {

UILoader::UILoader(const Kcard& kcard, const LayoutUI& layoutUI, LoadProgress progress,
                   std::function<void(AssetManager&)> callback) {
  adopt(_assetman);
  URLBuilder folder{stAssetPath(), AssetScale::stfolder(), "card", kcard.stfolder, "ui" + layoutUI.versionUI};
  _assetman->enqueue(folder.getURL("textures.png"));
  _assetman->enqueue(folder.getURL("textures.xml"));
  // Swaps the last folder: card/x/ui3 becomes card/x/font, so the font's address does not depend
  // on the UI version.
  folder.pop().append("font");
  _assetman->enqueue(folder.getURL(layoutUI.fontNameMain + ".png"), {.mipmaps = true});
  _assetman->enqueue(folder.getURL(layoutUI.fontNameMain + ".fnt"));

  _assetman->error.connect(*this, [this](const AssetError& error) {
    _fError = true;
    DlgHooks::inst().showFatal(
        "An error occurred while loading UI, please check your connection and try again. " + error.text());
  });
  _assetman->loadQueue(*this,
                       [this, progress = std::move(progress), callback = std::move(callback)](double ratio) {
                         // Half of the load reports 25, as this load fills 0 to 50.
                         if (progress) progress(toInt(ratio * kPercentOfEachLoad));
                         // Unlike progress, callback is not tested for being empty, so it must be
                         // given.
                         if (ratio == 1) callback(*_assetman);
                       });
}

std::string UILoader::stAssetPath() {
  const Config& config = service<Config>();
  return DebugMode::fEnabled() ? config.debugAssetUrl : config.assetUrl;
}

}  // namespace purr::game
