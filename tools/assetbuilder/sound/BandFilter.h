#pragma once

#include <algorithm>
#include <cmath>

#include "assetbuilder/sound/Audio.h"

namespace purr::tools {

/// A band-pass filter that stays stable while its band moves.
class BandFilter {
 public:
  /// The next sample, keeping a band round `hertz` that narrows as `sharpness` grows.
  double pass(double input, double hertz, double sharpness) {
    const double rate = std::tan(kTurn / 2 * std::clamp(hertz / kSampleRate, 0.0, kHighestShare));
    const double band = (_band + rate * (input - _low)) / (1 + rate * (rate + 1 / sharpness));
    _band = 2 * band - _band;
    _low += 2 * rate * band;
    return band / sharpness;
  }

 private:
  static constexpr double kHighestShare = 0.45;

  double _band = 0;
  double _low = 0;
};

}  // namespace purr::tools
