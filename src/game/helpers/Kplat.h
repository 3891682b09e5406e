#pragma once

#include <string_view>

namespace purr::game {

/// A platform on which the game runs.
struct Kplat {
  static const Kplat Windows, Android, iOS, Facebook;

  /// Picks the running platform, before anything else reads it.
  static void init();
  [[nodiscard]] static Kplat current();

  friend constexpr bool operator==(const Kplat&, const Kplat&) = default;

  /// Its sub-folder on the asset host.
  std::string_view stfolder;
  bool fMobile = false;
};

inline constexpr Kplat Kplat::Windows{"win", false};
inline constexpr Kplat Kplat::Android{"and", true};
inline constexpr Kplat Kplat::iOS{"ios", true};
inline constexpr Kplat Kplat::Facebook{"fb", false};

}  // namespace purr::game
