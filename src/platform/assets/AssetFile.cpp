/*
 * Derives an asset's name and type from its URL, ignoring any query or fragment, and loads single
 * pictures.
 */
#include "platform/assets/AssetFile.h"

#include "platform/core/Log.h"
#include "platform/net/Fetch.h"

namespace purr {

namespace {

std::string_view fileName(std::string_view url) {
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
  // "a/cat.png?v=2" gives "cat.png".
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string assetName(std::string_view url) {
  const std::string_view file = fileName(url);
  // Only the last extension goes: "a.b.png" becomes "a.b".
  return std::string(file.substr(0, file.rfind('.')));
}

AssetType assetType(std::string_view url) {
  const std::string_view file = fileName(url);
  if (file.ends_with(".mp3")) return AssetType::Sound;
  if (file.ends_with(".xml")) return AssetType::Atlas;
  if (file.ends_with(".fnt")) return AssetType::Font;
  return AssetType::Image;
}

void loadBitmap(const std::string& url, Lifetime owner, std::function<void(Bitmap)> done) {
  fetch(url, std::move(owner), Bitmap::decode, done, [done](const AssetError& error) {
    logLine(error.text());
    done({});
  });
}

}  // namespace purr
