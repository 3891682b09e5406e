#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace purr {

/// Named regions of one texture.
class TextureAtlas {
 public:
  /// `map` is the atlas's XML. Throws when it is broken or a region lies outside `sheet`.
  TextureAtlas(const Texture& sheet, std::string_view map);

  /// Nothing when no region has that name.
  [[nodiscard]] Texture getTexture(std::string_view name) const;
  /// The regions whose names begin with `prefix`, in the order of their names.
  [[nodiscard]] std::vector<Texture> getTextures(std::string_view prefix) const;

 private:
  std::map<std::string, Texture, std::less<>> _regions;
};

}  // namespace purr
