/*
 * Loads one card kind's textures, atlases and sounds through an asset manager, and bitmaps one at
 * a time beside it. The enqueue calls name what to fetch; `loadQueue` then starts the queue and
 * the pending bitmap together, and its callback waits for both. Callers that need the single
 * bitmap slot wait in `_bitmapTurns`, and a finished bitmap load serves the next of them. Volumes
 * are noted at enqueueing and looked up when a sound is played.
 */
#include "game/helpers/GameLoader.h"

#include <array>
#include <stdexcept>

#include "game/data/Kcard.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/Kplat.h"
#include "game/helpers/SoundMan.h"
#include "game/helpers/UILoader.h"
#include "platform/core/Context.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr Seconds kLookForBitmapEvery = 0.3s;
constexpr Seconds kPauseAfterLoad = 1s;

struct SharedSound {
  const char* file;
  double volume = 1;
};

// The size must match the rows: with a row too few, the last entry would have a null file name.
constexpr std::array<SharedSound, 8> kSharedSounds{{
    {"swish.mp3"},
    {"scratch1.mp3"},
    {"scratch2.mp3"},
    {"scratch3.mp3"},
    {"score-count.mp3"},
    {"cash_register.mp3", 0.5},
    {"coin_shower.mp3"},
    {"button_click.mp3"},
}};

}  // namespace

// Keeps a reference, so the card kind must outlive the loader. The shared sounds are enqueued from
// `onCreate` because a virtual call made here would not reach an override.
GameLoader::GameLoader(const Kcard& kcard) : _kcard(kcard) {
  adopt(_assetman);
}

void GameLoader::onDispose() {
  _pendingBitmap.reset();
  _bitmapTurns.clear();
  _mpname_bitmap.clear();
}

URLBuilder GameLoader::artFolder() const {
  return {UILoader::stAssetPath(), AssetScale::stfolder(), "card", _kcard.stfolder};
}

void GameLoader::enqueueSharedSounds() {
  for (const SharedSound& sound : kSharedSounds) enqueueSound(sound.file, sound.volume, /*fShared=*/true);
}

void GameLoader::enqueueAtlas(const std::string& path, const std::string& name, bool fCompressed) {
  URLBuilder folder = artFolder().append(path);
  _assetman->enqueue(folder.getURL(name + ".xml"));
  // The .xml stays in the atlas's own folder for both forms; only the compressed texture comes
  // from the platform's sub-folder.
  _assetman->enqueue(fCompressed ? folder.append(Kplat::current().stfolder).getURL(name + ".atf")
                                 : folder.getURL(name + ".png"));
}

void GameLoader::enqueueImage(const std::string& path) {
  _assetman->enqueue(artFolder().getURL(path));
}

void GameLoader::enqueueSound(const std::string& file, double volume, bool fShared) {
  const std::string folder = fShared ? "shared" : "card/" + _kcard.stfolder;
  _assetman->enqueue(URLBuilder{UILoader::stAssetPath(), "sounds", folder}.getURL(file));
  // Keyed by asset name, as `playSound` looks it up; enqueueing the same name again replaces the
  // volume.
  _mpname_volume[assetName(file)] = volume;
}

void GameLoader::enqueueBitmapData(const std::string& path, const std::string& nameReference) {
  if (_pendingBitmap) throw std::logic_error("Can only enqueue one bitmap data right now");
  // Only fills the slot; the load begins in `startBitmapLoad`. After disposal the request is
  // dropped, so the slot stays empty.
  if (!disposed()) _pendingBitmap = PendingBitmap{artFolder().getURL(path), nameReference, nullptr};
}

void GameLoader::whenBitmapSlotFree(Lifetime owner, Callback turn) {
  if (disposed()) return;
  _bitmapTurns.push_back(guarded(std::move(owner), std::move(turn)));
  serveBitmapTurns();
}

void GameLoader::serveBitmapTurns() {
  while (!_pendingBitmap && !_bitmapTurns.empty()) {
    // Taken off the queue before it runs, because a turn may itself ask for another and re-enter
    // this loop. A turn that leaves the slot free lets the next one run at once.
    const Callback turn = std::move(_bitmapTurns.front());
    _bitmapTurns.pop_front();
    reportingErrors(turn);
  }
  // Whoever holds the slot may never get to load its queue.
  if (!_bitmapTurns.empty()) startBitmapLoad();
}

Lifetime GameLoader::startBitmapLoad() {
  if (!_pendingBitmap) return {};
  // Makes repeated calls harmless: a load already running is not started again, and its lifetime
  // is returned.
  if (!_pendingBitmap->load) {
    _pendingBitmap->load = make<Owner>();
    loadBitmap(_pendingBitmap->url, *_pendingBitmap->load, [this](const Bitmap& bitmap) {
      _mpname_bitmap[_pendingBitmap->nameReference] = bitmap;
      // The slot is emptied after its name has been used and before the turns are served, or the
      // next turn would find it taken.
      _pendingBitmap.reset();
      serveBitmapTurns();
    });
  }
  return *_pendingBitmap->load;
}

void GameLoader::loadQueue(Lifetime owner, Callback callback, LoadProgress progress) {
  const Lifetime bitmapLoad = startBitmapLoad();
  // Copies `owner`, which is moved away in the next statement.
  const Callback done = guarded(owner, std::move(callback));
  _assetman->loadQueue(std::move(owner),
                       [this, bitmapLoad, done, progress = std::move(progress)](double ratio) {
                         // A ratio of 0 gives 50, 0.5 gives 75 and 1 gives 100.
                         if (progress) progress(toInt((1 + ratio) * kPercentOfEachLoad));
                         if (ratio == 1) callBackAfter(bitmapLoad, done);
                       });
}

// Looks again every 0.3 seconds until the bitmap load is over, then pauses. It waits only for the
// bitmap that was pending when `loadQueue` was called, not for later ones.
void GameLoader::callBackAfter(const Lifetime& bitmapLoad, const Callback& callback) {
  if (bitmapLoad.alive()) {
    after(kLookForBitmapEvery, [this, bitmapLoad, callback] { callBackAfter(bitmapLoad, callback); });
  } else {
    after(kPauseAfterLoad, callback);
  }
}

Bitmap GameLoader::getBitmapData(const std::string& nameReference) const {
  const auto found = _mpname_bitmap.find(nameReference);
  return found == _mpname_bitmap.end() ? Bitmap() : found->second;
}

void GameLoader::playSound(const std::string& name, std::optional<double> volume, Seconds delay, int loop) {
  if (delay > 0s) {
    // The sound is looked up when the delay is over, so one that arrives in the meantime still
    // plays.
    after(delay, [this, name, volume] { playSound(name, volume); });
  } else if (const Sound sound = getSound(name)) {
    SoundMan::inst().playSound(sound, name, volume.value_or(_mpname_volume[name]), loop);
  }
}

void GameLoader::stopSound(const std::string& name) {
  SoundMan::inst().stopSound(name);
}

}  // namespace purr::game
