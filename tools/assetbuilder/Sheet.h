#pragma once

#include <pugixml.hpp>

#include <string>

#include "assetbuilder/Bitmap.h"

namespace purr::tools {

/// The two files of an atlas or a bitmap font: the image, and the XML that says what lies where on it.
struct Sheet {
  Sheet(const Bitmap& image, const pugi::xml_document& map);

  std::string png;
  std::string xml;
};

/// Gives a map's entry its x, y, width and height.
void describePlace(pugi::xml_node entry, const Rect& place);

}  // namespace purr::tools
