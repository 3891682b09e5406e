#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetFile.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/audio/Sound.h"
#include "platform/core/Owner.h"
#include "platform/core/Signal.h"
#include "platform/net/AssetError.h"

namespace purr {

class BitmapFont;

struct AssetOptions {
  bool mipmaps = false;
};

/// Loads images, atlases, bitmap fonts and sounds by address and holds them, each under `assetName` of its
/// file. A later load of a name replaces the earlier. Once disposed, it has nothing.
class AssetManager final : public Owner {
 public:
  using Progress = std::function<void(double ratio)>;

  /// Adds a file to the next `loadQueue`: ".mp3" is a sound, ".xml" the atlas map and ".fnt" the font for
  /// the image of the same name in that queue, and anything else an image.
  void enqueue(std::string url, AssetOptions options = {});
  /// Loads what was enqueued, in parallel. The ratio is 1 exactly once: when everything enqueued so far,
  /// for earlier queues too, has loaded or failed. With nothing to wait for, that is inside this call.
  void loadQueue(Lifetime owner, Progress onProgress);

  /// The single image of that name, else the first atlas region of that name, else nothing.
  [[nodiscard]] Texture getTexture(std::string_view name) const;
  /// Null when there is none. Use it at once: a later load may replace it.
  [[nodiscard]] const TextureAtlas* getTextureAtlas(std::string_view name) const;
  /// One region of one atlas, or nothing.
  [[nodiscard]] Texture getTextureFromAtlas(std::string_view atlas, std::string_view name) const;
  /// The regions of one atlas whose names begin with `prefix`, in the order of their names.
  [[nodiscard]] std::vector<Texture> getTexturesFromAtlas(std::string_view atlas,
                                                          std::string_view prefix) const;
  /// The sound of that name, or nothing.
  [[nodiscard]] Sound getSound(std::string_view name) const;

  /// Forgets a single image. What shows it goes on doing so.
  void removeTexture(std::string_view name);

  /// Once for each file that fails, before its queue finishes. The error has been logged.
  Signal<const AssetError&> error;

 private:
  struct Request {
    std::string url;
    AssetOptions options;
  };

  /// One call of `loadQueue`. Loads are numbered in the order in which they start.
  struct Queue {
    Lifetime owner;
    Progress onProgress;
    int lastLoad = 0;
    int total = 0;
    int finished = 0;
  };

  template <class T>
  struct Held {
    int load = 0;
    T asset;
  };
  template <class T>
  using Shelf = std::map<std::string, Held<T>, std::less<>>;

  struct Load;

  void onDispose() override;

  [[nodiscard]] std::vector<std::shared_ptr<Load>> takeEnqueued();
  void start(const std::shared_ptr<Load>& load);
  void endFile(Load& load);
  void install(const Load& load);
  void uploadSoon(Texture texture);
  void uploadNext();
  void fail(Load& load, const AssetError& failure);
  void reportProgress(int finishedLoad);

  std::vector<Request> _enqueued;
  std::vector<Queue> _queues;
  int _lastLoad = 0;
  std::vector<std::shared_ptr<Load>> _running;
  std::deque<Texture> _toUpload;
  Shelf<Texture> _textures;
  Shelf<std::shared_ptr<const TextureAtlas>> _atlases;
  Shelf<Sound> _sounds;
  Shelf<std::shared_ptr<const BitmapFont>> _fonts;
};

}  // namespace purr
