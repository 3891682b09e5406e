/*
 * Turns enqueued URLs into textures, atlases, fonts and sounds that are looked up by name.
 * loadQueue groups the files into numbered loads and fetches them; when the last file of a load
 * has ended, the asset is installed unless something failed, and the waiting queues hear of their
 * progress either way. Installed textures then go to the GPU one at a time, on a timer.
 */
#include "platform/assets/AssetManager.h"

#include <algorithm>

#include "platform/audio/Mp3Reader.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapFont.h"
#include "platform/net/Fetch.h"

namespace purr {

/// One asset on its way: an image, a sound, or an atlas or font together with its image.
struct AssetManager::Load {
  // Taken from a rising counter in start. It decides which of two loads of the same name is kept,
  // and which queues count this load.
  int number = 0;
  AssetType type = AssetType::Image;
  std::string name;
  /// The sound, map or font file; empty for a single image.
  std::string url;
  std::optional<Request> image;

  int filesLeft = 0;
  bool failed = false;
  Texture texture;
  std::string xml;
  Sound sound;
};

namespace {

/// A large atlas takes the GPU longer than a frame, and the game needs this long to make up for it.
constexpr Seconds kUploadSpacing = kFrameTime * 5;

template <class Shelf>
auto lookUp(const Shelf& shelf, std::string_view name) {
  const auto found = shelf.find(name);
  // An unknown name gives a value-initialised asset, so that callers get an empty texture or
  // sound, or a null pointer.
  return found == shelf.end() ? decltype(found->second.asset)() : found->second.asset;
}

/// False, and nothing changes, when a newer load of that name got there first.
template <class Shelf, class Asset>
bool shelve(Shelf& shelf, const std::string& name, int load, const Asset& asset) {
  auto& held = shelf[name];
  // With load 7 on the shelf, a late load 5 is refused, while load 8 replaces it.
  if (held.load > load) return false;
  held = {load, asset};
  return true;
}

}  // namespace

void AssetManager::enqueue(std::string url, AssetOptions options) {
  _enqueued.push_back({std::move(url), options});
}

void AssetManager::loadQueue(Lifetime owner, Progress onProgress) {
  if (disposed()) return;
  for (const auto& load : takeEnqueued()) start(load);
  // Without a callback or a living owner the loads still run, but no queue is kept to report on
  // them.
  if (!onProgress || !owner.alive()) return;
  if (_running.empty()) return onProgress(1);
  // The total covers everything still running, also from earlier queues: 2 old loads and 3 new
  // ones make 5. The earlier return for an empty list keeps the total above 0, as reportProgress
  // divides by it.
  _queues.push_back({std::move(owner), std::move(onProgress), _lastLoad, static_cast<int>(_running.size())});
}

std::vector<std::shared_ptr<AssetManager::Load>> AssetManager::takeEnqueued() {
  std::vector<std::shared_ptr<Load>> loads;
  std::vector<Request> images;
  const auto addLoad = [&loads](const std::string& url) -> Load& {
    Load& load = *loads.emplace_back(std::make_shared<Load>());
    load.type = assetType(url);
    load.name = assetName(url);
    return load;
  };

  // Images wait for a second pass, so that they find their atlas or font whatever the order in
  // which they were enqueued.
  for (const Request& request : std::exchange(_enqueued, {})) {
    if (assetType(request.url) == AssetType::Image) {
      images.push_back(request);
    } else {
      addLoad(request.url).url = request.url;
    }
  }
  for (const Request& image : images) {
    // "menu.png" joins "menu.xml" in one load, but not "menu.mp3". A load takes one image, so a
    // further image of that name becomes a load of its own.
    const auto described = std::ranges::find_if(loads, [name = assetName(image.url)](const auto& load) {
      return load->type != AssetType::Sound && !load->image && load->name == name;
    });
    (described == loads.end() ? addLoad(image.url) : **described).image = image;
  }
  return loads;
}

void AssetManager::start(const std::shared_ptr<Load>& load) {
  load->number = ++_lastLoad;
  _running.push_back(load);

  const auto fetchFile = [this, load](const std::string& url, auto decode, auto keep) {
    // An atlas with its image counts to 2. Each file must reach endFile exactly once, on success
    // or failure, or the load would never finish.
    ++load->filesLeft;
    const auto loaded = [this, load, url, keep](auto content) {
      try {
        keep(std::move(content));
      } catch (const std::exception& refusal) {
        fail(*load, {AssetError::Kind::ParseError, url, refusal.what()});
      }
      endFile(*load);
    };
    fetch(url, *this, decode, loaded, [this, load](const AssetError& failure) {
      fail(*load, failure);
      endFile(*load);
    });
  };

  if (const auto& image = load->image) {
    fetchFile(image->url, Bitmap::decode, [load, options = image->options](const Bitmap& bitmap) {
      load->texture = Texture::fromBitmap(bitmap, options.mipmaps);
    });
  }
  if (load->type == AssetType::Sound) {
    fetchFile(
        load->url, [url = load->url](std::string mp3) { return Mp3Reader::clipOf(url, std::move(mp3)); },
        [load](std::shared_ptr<const SoundClip> clip) { load->sound = Sound(std::move(clip)); });
  } else if (load->type != AssetType::Image) {
    // The text is only kept here, because parsing it in install also needs the texture, which may
    // arrive later.
    fetchFile(
        load->url, [](std::string xml) { return xml; },
        [load](std::string xml) { load->xml = std::move(xml); });
  }
}

void AssetManager::endFile(Load& load) {
  if (--load.filesLeft > 0) return;
  // Building an atlas or font can throw, as can a missing image. The load then counts as failed
  // but still finishes below.
  try {
    if (!load.failed) install(load);
  } catch (const std::exception& refusal) {
    fail(load, {AssetError::Kind::ParseError, load.url, refusal.what()});
  }
  // Removed before the report, since a callback may call loadQueue, which counts what is still
  // running.
  std::erase_if(_running, [&load](const auto& running) { return running.get() == &load; });
  reportProgress(load.number);
}

void AssetManager::install(const Load& load) {
  if (load.type != AssetType::Sound && !load.image) throw std::runtime_error("its image was not enqueued");
  switch (load.type) {
    case AssetType::Image:
      shelve(_textures, load.name, load.number, load.texture);
      break;
    case AssetType::Atlas:
      shelve(_atlases, load.name, load.number, std::make_shared<const TextureAtlas>(load.texture, load.xml));
      break;
    case AssetType::Font: {
      const auto font = std::make_shared<const BitmapFont>(load.texture, load.xml);
      // The font is registered only if the shelf took it, so that an older load cannot replace a
      // newer font there.
      if (shelve(_fonts, load.name, load.number, font)) BitmapFont::install(load.name, font);
      break;
    }
    case AssetType::Sound:
      shelve(_sounds, load.name, load.number, load.sound);
      break;
  }
  if (load.texture) uploadSoon(load.texture);
}

void AssetManager::uploadSoon(Texture texture) {
  // A timer is set only for the first texture in line; uploadNext sets the following ones. Three
  // textures installed together go up about 5, 10 and 15 frames later.
  if (_toUpload.empty()) after(kUploadSpacing, [this] { uploadNext(); });
  _toUpload.push_back(std::move(texture));
}

void AssetManager::uploadNext() {
  const Texture texture = std::move(_toUpload.front());
  _toUpload.pop_front();
  // Set before the upload, so that an exception from it would not strand the remaining textures.
  if (!_toUpload.empty()) after(kUploadSpacing, [this] { uploadNext(); });
  texture.upload();
}

// Runs for each file that fails, so an atlas that loses both its files emits two errors.
void AssetManager::fail(Load& load, const AssetError& failure) {
  load.failed = true;
  logLine(failure.text());
  reportingErrors([&] { error.emit(failure); });
}

void AssetManager::reportProgress(int finishedLoad) {
  // Counted first and told afterwards: a callback may start another queue or dispose this manager.
  std::vector<Queue> advanced;
  for (Queue& queue : _queues) {
    // A queue ignores loads started after it: with lastLoad 5, the end of load 6 does not count.
    if (finishedLoad > queue.lastLoad) continue;
    ++queue.finished;
    advanced.push_back(queue);
  }
  std::erase_if(_queues, [](const Queue& queue) { return queue.finished == queue.total; });

  for (const Queue& queue : advanced) {
    // Checked again for each queue, because the callback before it may have disposed this manager
    // or ended the next owner. With 3 of 5 loads finished the callback gets 0.6.
    if (disposed() || !queue.owner.alive()) continue;
    reportingErrors([&queue] { queue.onProgress(static_cast<double>(queue.finished) / queue.total); });
  }
}

Texture AssetManager::getTexture(std::string_view name) const {
  // A single image takes precedence over an atlas region of the same name.
  if (Texture single = lookUp(_textures, name)) return single;
  for (const auto& [atlasName, held] : _atlases) {
    if (Texture region = held.asset->getTexture(name)) return region;
  }
  return {};
}

const TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
  return lookUp(_atlases, name).get();
}

Texture AssetManager::getTextureFromAtlas(std::string_view atlas, std::string_view name) const {
  const TextureAtlas* found = getTextureAtlas(atlas);
  return found ? found->getTexture(name) : Texture();
}

std::vector<Texture> AssetManager::getTexturesFromAtlas(std::string_view atlas,
                                                        std::string_view prefix) const {
  const TextureAtlas* found = getTextureAtlas(atlas);
  return found ? found->getTextures(prefix) : std::vector<Texture>();
}

Sound AssetManager::getSound(std::string_view name) const {
  return lookUp(_sounds, name);
}

void AssetManager::removeTexture(std::string_view name) {
  // The load's number stays, so that an older load that is still on its way cannot take the place.
  if (const auto found = _textures.find(name); found != _textures.end()) found->second.asset = {};
}

void AssetManager::onDispose() {
  // The transport may hold on to a load for longer than there is a GPU to free its texture on.
  for (const auto& load : _running) load->texture = {};
  _running.clear();
  _enqueued.clear();
  _queues.clear();
  _toUpload.clear();
  _textures.clear();
  _atlases.clear();
  _fonts.clear();
  _sounds.clear();
}

}  // namespace purr
