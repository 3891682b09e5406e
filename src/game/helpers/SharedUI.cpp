/*
 * Loads one atlas, an image and its description, into app state that outlives the caller. init
 * queues both files, hooks up the error handler and only then starts the load; getTexture and
 * fError read the same state afterwards.
 */
#include "game/helpers/SharedUI.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"

namespace purr::game {

namespace {

constexpr Seconds kPauseAfterLoad = 0.5s;

struct SharedAtlas : Owner {
  AssetManager& assetman = own<AssetManager>();
  bool fError = false;
};

}  // namespace

void SharedUI::init(Lifetime owner, Callback callback) {
  SharedAtlas& shared = appState<SharedAtlas>();
  const URLBuilder folder{UILoader::stAssetPath(), AssetScale::stfolder(), "base", "share_ui"};
  shared.assetman.enqueue(folder.getURL("textures.png"));
  shared.assetman.enqueue(folder.getURL("textures.xml"));

  // A failure sets the flag and shows the dialog, but the callback is not told of it, so its
  // receiver has to ask fError.
  shared.assetman.error.connect(shared, [&shared](const AssetError& error) {
    shared.fError = true;
    DlgHooks::inst().showFatal(
        "Error occurred while loading shared UI.  Please check your connection and try again. " +
        error.text());
  });
  shared.assetman.loadQueue(shared,
                            [&shared, done = guarded(std::move(owner), std::move(callback))](double ratio) {
                              // Ratios below 1, such as 0.5, are mere progress and are ignored.
                              if (ratio == 1) shared.after(kPauseAfterLoad, done);
                            });
}

Texture SharedUI::getTexture(const std::string& name) {
  return appState<SharedAtlas>().assetman.getTexture(name);
}

bool SharedUI::fError() {
  return appState<SharedAtlas>().fError;
}

}  // namespace purr::game
