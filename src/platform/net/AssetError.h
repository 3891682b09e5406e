#pragma once

#include <string>

namespace purr {

/// Why one file did not load.
struct AssetError {
  enum class Kind { IoError, ParseError, SecurityError };

  Kind kind = Kind::IoError;
  std::string url;
  std::string reason;

  /// One line that names the kind of error and the file.
  [[nodiscard]] std::string text() const;
};

}  // namespace purr
