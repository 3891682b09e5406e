#pragma once

#include <optional>
#include <string>

#include "game/card/cat/Kcat.h"
#include "platform/audio/Sound.h"

namespace purr::game {

/// What one cat has to say. Each count is the highest clip number of a set; none when it lacks the set.
struct Kcatvoice {
  /// Null for `Empty`.
  [[nodiscard]] static const Kcatvoice* fromKcat(Kcat kcat);

  /// The address of a random clip for the `cCat`th cat of its kind on a card. Throws for `Empty`.
  [[nodiscard]] static std::string getFilepath(Kcat kcat, int cCat);
  /// That clip, loading from now on.
  [[nodiscard]] static Sound getSound(Kcat kcat, int cCat) { return Sound::stream(getFilepath(kcat, cCat)); }

  /// Picks Galactic Cat's lines for the next bonus game and starts to load them.
  static void preloadBonusVoices();
  /// Plays "luck", "choice", "served" or "laugh", unless sound is muted.
  static void playBonus(const std::string& name);

  Kcat kcat;
  int cGeneral;
  std::optional<int> cDouble;
  std::optional<int> cTriple;
};

}  // namespace purr::game
