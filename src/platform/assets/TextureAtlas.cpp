/*
 * Turns an atlas's XML into a map from region name to texture, once, in the constructor; both
 * lookups then read nothing else. Each region is checked against the sheet before it is cut. A
 * failed check throws, so a half-filled atlas never comes to exist.
 */
#include "platform/assets/TextureAtlas.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <stdexcept>

#include "platform/core/XmlNumber.h"

namespace purr {

namespace {

Rect readRect(const pugi::xml_node& node, const char* x, const char* y, const char* width,
              const char* height) {
  return {finiteAttribute(node, x), finiteAttribute(node, y), finiteAttribute(node, width),
          finiteAttribute(node, height)};
}

}  // namespace

TextureAtlas::TextureAtlas(const Texture& sheet, std::string_view map) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(map.data(), map.size()); !parsed) {
    throw std::runtime_error(parsed.description());
  }
  const pugi::xml_node root = document.child("TextureAtlas");
  if (!root) throw std::runtime_error("not an atlas map");

  for (const pugi::xml_node& node : root.children("SubTexture")) {
    const std::string name = node.attribute("name").as_string();
    const Rect area = readRect(node, "x", "y", "width", "height");
    if (area.empty() || !area.liesWithin({0, 0, sheet.width(), sheet.height()})) {
      throw std::runtime_error(fmt::format("the region \"{}\" does not lie within the image", name));
    }
    const Rect frame = readRect(node, "frameX", "frameY", "frameWidth", "frameHeight");
    const Texture region = sheet.region(area);
    // An empty frame leaves the region as it was cut. When a name occurs twice, the later node
    // wins.
    _regions[name] = frame.empty() ? region : region.framed(frame);
  }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
  const auto found = _regions.find(name);
  return found == _regions.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
  std::vector<Texture> textures;
  // The map is sorted, so names with one prefix are neighbours. Among "ant", "cat1", "cat2" and
  // "dog", the prefix "cat" starts at "cat1" and stops at "dog".
  for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
    textures.push_back(it->second);
  }
  return textures;
}

}  // namespace purr
