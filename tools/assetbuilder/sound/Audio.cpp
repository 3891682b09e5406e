/*
 * Holds the arithmetic on sample buffers that sound generation builds on: converting times and
 * intervals, mixing, measuring and finishing. The Audio methods work on all channels together and
 * count on their being equally long; wrapInto and trimEnd give every channel the same new length.
 */
#include "assetbuilder/sound/Audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace purr::tools {
namespace {

constexpr double kLongestSeconds = 600;
constexpr double kSemitonesPerOctave = 12;
// A fifth of a second, 8820 samples; the fade below takes 441.
constexpr std::size_t kLoudnessWindow = kSampleRate / 5;
constexpr std::size_t kFadeOutLength = kSampleRate / 100;
constexpr double kInaudibleShareOfPeak = 0.001;

}  // namespace

std::size_t sampleCount(double seconds) {
  // NaN needs its own test, as both comparisons are false for it. Infinity fails the upper limit.
  if (std::isnan(seconds) || seconds < 0 || seconds > kLongestSeconds) {
    throw std::runtime_error(fmt::format("{} s is not between 0 and {} s", seconds, kLongestSeconds));
  }
  return std::lround(seconds * kSampleRate);
}

double pitchRatio(double semitones) {
  return std::exp2(semitones / kSemitonesPerOctave);
}

void mixInto(Samples& mix, const Samples& part, std::size_t start, double gain) {
  // The maximum keeps a short part from cutting the mix off; samples added here start at zero.
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t index = 0; index < part.size(); ++index) mix[start + index] += part[index] * gain;
}

double peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Audio::peak() const {
  double peak = 0;
  for (const Samples& channel : channels) peak = std::max(peak, peakOf(channel));
  return peak;
}

double Audio::loudness() const {
  const auto energyAt = [this](std::size_t index) {
    double energy = 0;
    for (const Samples& channel : channels) energy += channel[index] * channel[index];
    return energy / channels.size();
  };
  double window = 0;
  double loudest = 0;
  for (std::size_t index = 0; index < channels.front().size(); ++index) {
    // Keeps a running sum by adding the newest sample's energy and taking off the one that leaves
    // the window. A sound shorter than the window is still divided by the full window, so it
    // counts as quieter, and silence gives minus infinity.
    window += energyAt(index) - (index < kLoudnessWindow ? 0 : energyAt(index - kLoudnessWindow));
    loudest = std::max(loudest, window);
  }
  return 10 * std::log10(loudest / kLoudnessWindow);
}

void Audio::amplify(double gain) {
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

void Audio::wrapInto(std::size_t length) {
  if (length == 0) throw std::runtime_error("a loop needs a length");
  for (Samples& channel : channels) {
    // The remainder lets a tail longer than the loop go round several times: with a length of 100,
    // sample 250 lands on 50. A channel shorter than the loop is padded with silence.
    for (std::size_t index = length; index < channel.size(); ++index)
      channel[index % length] += channel[index];
    channel.resize(length);
  }
}

void Audio::trimEnd() {
  const double floor = peak() * kInaudibleShareOfPeak;
  std::size_t length = 0;
  for (const Samples& channel : channels) {
    const auto last = std::find_if(channel.rbegin(), channel.rend(),
                                   [floor](float sample) { return std::abs(sample) > floor; });
    // Measures up to the last audible sample of the longest-sounding channel: if that is index 6,
    // the length is 7. In complete silence nothing exceeds the floor of 0 and the length becomes
    // 0.
    length = std::max<std::size_t>(length, channel.rend() - last);
  }
  for (Samples& channel : channels) {
    channel.resize(length);
    for (std::size_t left = 0; left < std::min(length, kFadeOutLength); ++left) {
      // The very last sample is multiplied by 0, the one 440 before it by 440/441.
      channel[length - 1 - left] *= static_cast<float>(left) / kFadeOutLength;
    }
  }
}

}  // namespace purr::tools
