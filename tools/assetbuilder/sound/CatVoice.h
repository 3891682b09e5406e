#pragma once

#include <string>

#include "assetbuilder/sound/Audio.h"
#include "assetbuilder/sound/Dice.h"
#include "assetbuilder/sound/Recipe.h"

namespace purr::tools {

/// One cat's throat: a buzz of harmonics shaped by the resonances of a moving mouth.
class CatVoice {
 public:
  explicit CatVoice(const Recipe& voice);

  /// The cat saying a phrase such as "mew+2 meow-1*1.5": names from `calls`, each raised by semitones and
  /// stretched by a factor.
  [[nodiscard]] Samples say(const std::string& phrase, const Recipe& calls, Dice& dice) const;

 private:
  [[nodiscard]] Samples utter(const Recipe& call, double semitones, double stretch, Dice& dice) const;

  double _pitch;
  double _mouthSize;
  double _pace;
  double _brightness;
  double _breath;
  double _rasp;
  double _vibrato;
  double _robot;
};

}  // namespace purr::tools
