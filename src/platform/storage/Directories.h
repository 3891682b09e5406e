#pragma once

#include <filesystem>
#include <string_view>

namespace purr {

/// Where an app keeps its files; neither folder need exist yet. The app's own is `service<Directories>()`.
struct Directories {
  std::filesystem::path data;
  std::filesystem::path cache;

  /// The folders named `app` under $XDG_DATA_HOME and $XDG_CACHE_HOME, or under their usual defaults.
  [[nodiscard]] static Directories fromEnvironment(std::string_view app);
};

}  // namespace purr
