#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "assetbuilder/Bitmap.h"

using RsvgHandle = struct _RsvgHandle;

namespace purr::tools {

/// A parsed SVG source, measured in design pixels.
class SvgPicture {
 public:
  /// Throws an error that names `origin` when the text is not a picture that will draw as it was meant to.
  SvgPicture(const std::string& svg, std::filesystem::path origin);

  /// The picture drawn to fill its design size divided by `scale`, rounded up.
  [[nodiscard]] Bitmap render(int scale) const;
  /// False when the root says data-trim="no".
  [[nodiscard]] bool mayBeTrimmed() const { return _mayBeTrimmed; }

 private:
  std::filesystem::path _origin;
  std::unique_ptr<RsvgHandle, void (*)(void*)> _handle;
  double _width = 0;
  double _height = 0;
  bool _mayBeTrimmed = true;
};

}  // namespace purr::tools
