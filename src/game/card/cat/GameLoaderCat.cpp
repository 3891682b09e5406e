/*
 * Queues the files of the cat card: the common ones when the loader is created, those of a single
 * background on request. `loadBackground` waits for its turn, drops the former background's files
 * and queues the new ones under the same names, so users of the cover need not know which
 * background is loaded.
 */
#include "game/card/cat/GameLoaderCat.h"

#include "game/data/Kcard.h"
#include "game/scratch/PlainCover.h"

namespace purr::game {
namespace {

constexpr const char* kNameCover = "bush";
constexpr Point kSizeCover{480, 400};

}  // namespace

GameLoaderCat::GameLoaderCat() : GameLoader(Kcard::Purrvana()) {}

void GameLoaderCat::onCreate() {
  GameLoader::onCreate();
  for (const std::string atlas : {"angeltom", "blackcool", "rainbowdapperspace", "goldensiamesefire"}) {
    enqueueAtlas("anim/" + atlas, atlas);
  }
  for (const std::string image :
       {"background/base", "bigwin/cannon", "bigwin/kitten", "bigwin/bigwin", "menu/sadcat", "menu/fatcat"}) {
    enqueueImage(image + ".png");
  }
  for (const std::string sound : {"bigwinmusic", "cannon", "meow1", "meow2", "meow3", "slotding"}) {
    enqueueSound("bigwin/" + sound + ".mp3");
  }
  // The record lives in the app's state and outlasts a loader; this new one holds no background
  // yet, so an earlier loader's entry must not remain.
  KbackgroundCat::kbackgroundCurrent().reset();
}

void GameLoaderCat::enqueueSharedSounds() {
  GameLoader::enqueueSharedSounds();
  for (const char* file : {"tennisswish0.mp3", "tennisswish1.mp3", "tennisswish2.mp3"}) {
    enqueueSound(file, 1, /*fShared=*/true);
  }
}

void GameLoaderCat::loadBackground(KbackgroundCat kbackground, Lifetime owner, Callback callback) {
  // The turn is the loader's own: the next card counts on these files even if this one has gone.
  whenBitmapSlotFree(*this, [this, kbackground, owner = std::move(owner), callback = std::move(callback)] {
    // The swap waits for the turn too, so the old files stay in place while another bitmap load is
    // under way.
    swapBackground(kbackground);
    loadQueue(owner, callback);
  });
}

Bitmap GameLoaderCat::getBitmapCover() const {
  return orPlainCover(getBitmapData(kNameCover), kSizeCover);
}

void GameLoaderCat::swapBackground(KbackgroundCat kbackground) {
  // Each background uses these names again, so the old files go before the new ones are queued.
  assetman().removeTexture("bg");
  assetman().removeTexture("logo");
  disposeBitmapData(kNameCover);

  const std::string folder = "background/" + std::to_string(kbackground.id());
  if (kbackground == KbackgroundCat::Space) enqueueImage(folder + "/platform.png");
  enqueueImage(folder + "/bg.png");
  enqueueBitmapData(folder + "/cover.png", kNameCover);
  enqueueImage(folder + "/logo.png");
}

}  // namespace purr::game
