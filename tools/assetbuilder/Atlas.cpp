/*
 * Gathers rendered pictures under their names, trims their clear edges and writes the packed sheet
 * with its XML map. Names and pixels are kept apart: a region holds an index into the pictures, so
 * several names can share one. Pictures are added first, copies after their originals, and
 * finish() packs them all.
 */
#include "assetbuilder/Atlas.h"

#include "assetbuilder/Packing.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {

Atlas::Atlas(std::filesystem::path origin, int scale) : _origin(std::move(origin)), _scale(scale) {}

void Atlas::add(const std::string& name, const SvgPicture& picture) {
  if (_regions.contains(name)) throw SourceError(_origin, "has two regions named " + name);
  const Bitmap whole = picture.render(_scale);
  const Rect kept =
      picture.mayBeTrimmed() ? whole.visibleBounds() : Rect{0, 0, whole.width(), whole.height()};
  // A 20 by 10 picture of which {3, 2, 8, 5} is kept gets the frame {-3, -2, 20, 10}. The index is
  // taken before the picture is appended, so it points at the new one.
  _regions[name] = {_pictures.size(), {-kept.x, -kept.y, whole.width(), whole.height()}};
  _pictures.push_back(whole.cropped(kept));
}

void Atlas::addCopy(const std::string& name, const std::string& original) {
  if (_regions.contains(name)) throw SourceError(_origin, "has two regions named " + name);
  // Shares the index and the frame, so the sheet does not grow. An unknown `original` makes at()
  // throw.
  _regions[name] = _regions.at(original);
}

Sheet Atlas::finish(const std::string& imageName) const {
  const Packing packing = pack(_pictures, {}, _origin);

  pugi::xml_document map;
  pugi::xml_node root = map.append_child("TextureAtlas");
  root.append_attribute("imagePath") = imageName.c_str();
  for (const auto& [name, region] : _regions) {
    const Rect& place = packing.places[region.pictureIndex];
    pugi::xml_node entry = root.append_child("SubTexture");
    entry.append_attribute("name") = name.c_str();
    describePlace(entry, place);
    // Nothing was trimmed, so the place alone describes the region.
    if (region.frame == Rect{0, 0, place.width, place.height}) continue;
    entry.append_attribute("frameX") = region.frame.x;
    entry.append_attribute("frameY") = region.frame.y;
    entry.append_attribute("frameWidth") = region.frame.width;
    entry.append_attribute("frameHeight") = region.frame.height;
  }
  return {packing.sheet, map};
}

}  // namespace purr::tools
