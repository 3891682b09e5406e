#pragma once

#include "game/card/cat/SpriteCover.h"

namespace purr::game {

/// A space among the stars: it stands on a platform, and floats.
class SpriteCoverSpace final : public SpriteCover {
 public:
  SpriteCoverSpace(GameLoaderCat& loader, Slot slot)
      : SpriteCover(loader, std::move(slot), KbackgroundCat::Space) {}

  /// A platform for the foot of that cover, in the cover's units.
  [[nodiscard]] static Ref<Image> makePlatform(const GameLoaderCat& loader, const ScratchImage& cover);

 private:
  void build(GameLoaderCat& loader) override;
  void placeCat(MovieClip& mcCat) const override;
  void startFloating();
};

}  // namespace purr::game
