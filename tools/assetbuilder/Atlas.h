#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetbuilder/Sheet.h"
#include "assetbuilder/SvgPicture.h"

namespace purr::tools {

/// Collects named pictures at one scale and packs them into a texture atlas.
class Atlas {
 public:
  /// Errors name `origin`.
  Atlas(std::filesystem::path origin, int scale);

  void add(const std::string& name, const SvgPicture& picture);

  /// Adds a region that shows the same pixels as one added before.
  void addCopy(const std::string& name, const std::string& original);
  /// The atlas's files, with the regions in name order; the map calls the image `imageName`.
  [[nodiscard]] Sheet finish(const std::string& imageName) const;

 private:
  struct Region {
    std::size_t pictureIndex;
    /// The untrimmed picture, seen from the corner of what was kept.
    Rect frame;
  };

  std::filesystem::path _origin;
  int _scale;
  std::vector<Bitmap> _pictures;
  std::map<std::string, Region> _regions;
};

}  // namespace purr::tools
