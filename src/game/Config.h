#pragma once

#include <optional>
#include <string>

#include "game/helpers/Kplat.h"
#include "platform/backend/BackendConfig.h"

namespace purr::game {

/// The settings of the build. The app's own are `service<Config>()`.
struct Config {
  /// Read through `DebugMode`.
  struct Debug {
    bool fEnabled = false;
    bool fEnableMultipleGuest = false;
    bool fShowExtendableBounds = false;
    bool fTourneyButton = false;
    bool fSkipJS = false;
  };

  BackendConfig backend;
  /// The release and the debug asset host, without a trailing slash.
  std::string assetUrl;
  std::string debugAssetUrl;
  std::string storePublicKey;
  /// The store pages of this game and of the promoted one.
  std::string reviewUrl;
  std::string promoUrl;
  /// The promoted game's icon, with "{}" for its size folder; when empty, the asset host's copy.
  std::string promoIconUrl;
  /// For a build that the runtime's version string cannot tell apart, such as the web's.
  std::optional<Kplat> platform;
  Debug debug;
};

}  // namespace purr::game
