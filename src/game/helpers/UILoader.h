#pragma once

#include <string>

#include "game/helpers/LoadProgress.h"
#include "platform/assets/AssetManager.h"

namespace purr::game {

struct Kcard;
struct LayoutUI;

/// Loads a card kind's UI atlas and font, from the moment it is made. Its callbacks end with it.
class UILoader : public Owner {
 public:
  /// `progress` runs from 0 to 50; `callback` runs when the load has ended, however it went.
  UILoader(const Kcard& kcard, const LayoutUI& layoutUI, LoadProgress progress,
           std::function<void(AssetManager&)> callback);

  /// The asset host's base address: the first piece of every asset's.
  [[nodiscard]] static std::string stAssetPath();

  [[nodiscard]] AssetManager& assetman() const { return *_assetman; }
  [[nodiscard]] bool fError() const { return _fError; }

 private:
  Ref<AssetManager> _assetman = make<AssetManager>();
  bool _fError = false;
};

}  // namespace purr::game
