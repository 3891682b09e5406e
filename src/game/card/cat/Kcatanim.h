#pragma once

#include <array>

#include "game/card/cat/Kcat.h"
#include "platform/display/MovieClip.h"

namespace purr::game {

class GameLoader;

/// How one cat moves, and where its frames are.
struct Kcatanim {
  static const std::array<Kcatanim, Kcat::kCount - 1> rg;

  /// Throws for `Empty`, which has none.
  [[nodiscard]] static const Kcatanim& fromKcat(Kcat kcat);

  /// The cat at rest on its first frame. Once played it runs its intro, then loops from `frameIdle`.
  [[nodiscard]] Ref<MovieClip> createMovieClip(const GameLoader& loader) const;
  /// Its portrait, cut to the cat itself; a silhouette until it has been found.
  [[nodiscard]] Ref<Image> getImageCardBack(const GameLoader& loader, bool fFound) const;

  Kcat kcat;
  const char* atlas;
  /// What its frames' names begin with; also the folder of its voices.
  const char* name;
  int frameIdle;
  const char* frameThumbnail;
  int fps;
  /// The least rest between two loops.
  Seconds pause;
  double scale;
  /// From the middle of a space, in design units.
  double offsetY;
  double offsetX;
};

}  // namespace purr::game
