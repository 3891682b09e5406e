#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "game/helpers/LoadProgress.h"
#include "game/helpers/URLBuilder.h"
#include "platform/assets/AssetManager.h"

namespace purr::game {

struct Kcard;

/// A card kind's pictures and sound effects, each named by its file's stem. Once disposed it holds nothing.
class GameLoader : public Owner {
 public:
  explicit GameLoader(const Kcard& kcard);

  void enqueueAtlas(const std::string& path, const std::string& name, bool fCompressed = false);
  void enqueueImage(const std::string& path);
  void enqueueSound(const std::string& file, double volume = 1, bool fShared = false);
  /// Takes the one bitmap slot until that bitmap has arrived or failed. Throws while the slot is taken.
  void enqueueBitmapData(const std::string& path, const std::string& nameReference);
  /// Runs `turn`, which may call `enqueueBitmapData`, as soon as the slot is free: at once, or in order.
  void whenBitmapSlotFree(Lifetime owner, Callback turn);

  /// Loads all that is enqueued, and calls back a second after. `progress` runs from 50 to 100.
  void loadQueue(Lifetime owner, Callback callback, LoadProgress progress = {});

  /// A single image, or else a region of any atlas.
  [[nodiscard]] Texture getTexture(const std::string& name) const { return _assetman->getTexture(name); }
  [[nodiscard]] Texture getTextureFromAtlas(const std::string& atlas, const std::string& name) const {
    return _assetman->getTextureFromAtlas(atlas, name);
  }
  /// In the order of their names.
  [[nodiscard]] std::vector<Texture> getTexturesFromAtlas(const std::string& atlas,
                                                          const std::string& prefix) const {
    return _assetman->getTexturesFromAtlas(atlas, prefix);
  }
  /// An empty bitmap when there is none, as after a failed load.
  [[nodiscard]] Bitmap getBitmapData(const std::string& nameReference) const;
  void disposeBitmapData(const std::string& nameReference) { _mpname_bitmap.erase(nameReference); }

  [[nodiscard]] Sound getSound(const std::string& name) const { return _assetman->getSound(name); }
  /// Without a volume, at the one it was enqueued with. `loop` counts repeats.
  void playSound(const std::string& name, std::optional<double> volume = {}, Seconds delay = 0s,
                 int loop = 0);
  static void stopSound(const std::string& name);

 protected:
  /// Runs right after construction.
  virtual void enqueueSharedSounds();
  [[nodiscard]] AssetManager& assetman() const { return *_assetman; }

  void onCreate() override { enqueueSharedSounds(); }
  void onDispose() override;

 private:
  struct PendingBitmap {
    std::string url;
    std::string nameReference;
    /// Lives for as long as the load runs.
    Ref<Owner> load;
  };

  [[nodiscard]] URLBuilder artFolder() const;
  /// The running load of the pending bitmap; over already when there is none.
  Lifetime startBitmapLoad();
  void serveBitmapTurns();
  void callBackAfter(const Lifetime& bitmapLoad, const Callback& callback);

  const Kcard& _kcard;
  Ref<AssetManager> _assetman = make<AssetManager>();
  std::map<std::string, double> _mpname_volume;
  std::map<std::string, Bitmap> _mpname_bitmap;
  std::optional<PendingBitmap> _pendingBitmap;
  std::deque<Callback> _bitmapTurns;
};

}  // namespace purr::game
