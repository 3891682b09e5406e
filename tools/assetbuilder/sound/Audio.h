#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace purr::tools {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

/// How many samples last this many seconds; throws for a time that no sound could have.
[[nodiscard]] std::size_t sampleCount(double seconds);

/// The factor by which a frequency grows over this many semitones.
[[nodiscard]] double pitchRatio(double semitones);

/// Adds `part` to `mix` from sample `start` on, lengthening `mix` as needed.
void mixInto(Samples& mix, const Samples& part, std::size_t start, double gain);

/// The largest swing of the samples.
[[nodiscard]] double peakOf(const Samples& samples);

/// A sound of one or two equally long channels, with full scale at 1.
struct Audio {
  std::vector<Samples> channels;

  [[nodiscard]] double peak() const;
  /// The level of its loudest fifth of a second, in dB from full scale.
  [[nodiscard]] double loudness() const;

  void amplify(double gain);
  /// Cuts it to `length` samples and lays what rang on over its beginning, so that it loops without a seam.
  void wrapInto(std::size_t length);
  /// Drops the inaudible end and fades out what is left.
  void trimEnd();
};

}  // namespace purr::tools
