/*
 * Serialises a bitmap and its XML map in memory, as PNG bytes and as text indented by two spaces,
 * and writes rectangles into map entries.
 */
#include "assetbuilder/Sheet.h"

#include <sstream>

#include "assetbuilder/Png.h"

namespace purr::tools {

Sheet::Sheet(const Bitmap& image, const pugi::xml_document& map) : png(encodePng(image)) {
  std::ostringstream text;
  map.save(text, "  ");
  xml = std::move(text).str();
}

// Appends without looking for existing attributes, so call it once for an entry.
void describePlace(pugi::xml_node entry, const Rect& place) {
  entry.append_attribute("x") = place.x;
  entry.append_attribute("y") = place.y;
  entry.append_attribute("width") = place.width;
  entry.append_attribute("height") = place.height;
}

}  // namespace purr::tools
