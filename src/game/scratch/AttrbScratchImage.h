#pragma once

namespace purr::game {

/// The parameters of one scratch cover.
struct AttrbScratchImage {
  explicit AttrbScratchImage(double radiusDesign = 40, double multiplierSpeed = 1,
                             double percentComplete = 0.7);

  /// Of the erasing stamp, in pixels of the cover.
  int radius;
  /// Multiplies the time that the automatic sweep takes.
  double multiplierSpeedAutoScratch;
  /// The cover is complete once more than this share of it is scratched.
  double percentCompleteToAuto;
};

}  // namespace purr::game
