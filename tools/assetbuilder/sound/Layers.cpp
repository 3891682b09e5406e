/*
 * Builds sound effects by mixing layers of tones or filtered noise described in recipes.
 * renderLayers repeats each layer over its turns, choosing time, note and gain; strike makes one
 * sounding, brings its peak to 1 and shapes it. The layers draw on one Dice in turn, so their
 * order affects what chance gives them. withEcho works on a finished mix.
 */
#include "assetbuilder/sound/Layers.h"

#include <nlohmann/json.hpp>

#include "assetbuilder/sound/BandFilter.h"

namespace purr::tools {
namespace {

constexpr double kEdgeSamples = kSampleRate / 1000.0;
constexpr int kEchoes = 6;

/// Sine partials, each a ratio of the pitch and a strength.
Samples tone(const Recipe& layer, std::size_t length, double transpose) {
  const Curve hertz = curveOf(layer, "tone", 0);
  Samples samples(length);
  for (const auto& [ratio, strength] :
       layer.value("partials", std::vector<std::pair<double, double>>{{1, 1}})) {
    double phase = 0;
    for (std::size_t index = 0; index < length; ++index) {
      // Cycles per sample, so 0.5 is half the sample rate. The third partial of 8000 Hz steps by
      // 0.544 and stays out; its phase still advances, ready for when the pitch glides down.
      const double step = hertz.at(static_cast<double>(index) / length) * ratio * transpose / kSampleRate;
      phase += step;
      if (step < 0.5) samples[index] += strength * std::sin(kTurn * phase);  // higher ones would alias
    }
  }
  return samples;
}

/// Filtered hiss, or with "grains" that many crackles a second.
Samples noise(const Recipe& layer, std::size_t length, double transpose, Dice& dice) {
  const Curve hertz = curveOf(layer, "noise", 0);
  const double sharpness = layer.value("sharpness", 1.0);
  // The chance that a sample holds a grain: 441 grains a second give 0.01, and the default gives
  // 1, which is continuous hiss.
  const double density = layer.value("grains", double{kSampleRate}) / kSampleRate;
  BandFilter first;
  BandFilter second;
  Samples samples(length);
  for (std::size_t index = 0; index < length; ++index) {
    const double centre = hertz.at(static_cast<double>(index) / length) * transpose;
    // The second roll happens only when the first lets a grain through, so the density also
    // changes how many rolls are used up.
    const double grain = std::abs(dice.roll()) <= density ? dice.roll() : 0;
    // Two passes in series cut off what lies outside the band more steeply than one.
    samples[index] = second.pass(first.pass(grain, centre, sharpness), centre, sharpness);
  }
  return samples;
}

/// One sounding of a layer, with its peak at 1 before its level is applied.
Samples strike(const Recipe& layer, double semitones, Dice& dice) {
  const std::size_t length = sampleCount(layer.at("length").get<double>());
  Samples samples = layer.contains("tone") ? tone(layer, length, pitchRatio(semitones))
                                           : noise(layer, length, pitchRatio(semitones), dice);
  const double peak = peakOf(samples);
  // Guards the division by the peak below, and also stops a layer whose length rounds to no
  // samples.
  if (peak == 0) throw std::runtime_error("a layer is silent");

  const Curve level = curveOf(layer, "level", 1);
  const double decay = layer.value("decay", 0.0);
  for (std::size_t index = 0; index < length; ++index) {
    const double progress = static_cast<double>(index) / length;
    const double edge = std::min(1.0, std::min(index, length - 1 - index) / kEdgeSamples);  // against clicks
    // The decay is the loss in dB over the whole length: with 40, the middle is 20 dB down, a
    // factor of 0.1.
    samples[index] *= level.at(progress) * std::pow(10, -decay * progress / 20) * edge / peak;
  }
  return samples;
}

}  // namespace

Samples renderLayers(const Recipe& layers, Dice& dice) {
  Samples mix;
  for (const Recipe& layer : layers) {
    allowKeys(layer, {"tone", "partials", "noise", "sharpness", "grains", "at", "length", "level", "decay",
                      "times", "every", "notes", "swell", "scatter", "detune"});
    const auto notes = layer.value("notes", std::vector{0.0});
    const int times = layer.value("times", static_cast<int>(notes.size()));
    const Curve swell = curveOf(layer, "swell", 1);
    // Must come before the loop, where the remainder by the number of notes would divide by zero.
    if (notes.empty()) throw std::runtime_error("\"notes\" is empty");

    for (int turn = 0; turn < times; ++turn) {
      // Rolled even when there is no scatter, as is the detuning, so turning either on leaves the
      // other rolls in place. The absolute value means that a positive scatter can only delay.
      const double lateness = layer.value("scatter", 0.0) * std::abs(dice.roll());
      const double start = layer.value("at", 0.0) + turn * layer.value("every", 0.0) + lateness;
      // Notes repeat in a cycle: 0, 4, 7 over five turns play as 0, 4, 7, 0, 4.
      const double semitones = notes[turn % notes.size()] + layer.value("detune", 0.0) * dice.roll();
      // Five turns read the swell at 0, 0.25, 0.5, 0.75 and 1. The maximum avoids 0 / 0 for a
      // single turn.
      const double gain = swell.at(static_cast<double>(turn) / std::max(1, times - 1));
      mixInto(mix, strike(layer, semitones, dice), sampleCount(start), gain);
    }
  }
  return mix;
}

Samples withEcho(const Samples& dry, const Recipe& echo) {
  allowKeys(echo, {"after", "level"});
  Samples mix = dry;
  for (int turn = 1; turn <= kEchoes; ++turn) {
    // Each echo is a copy of the dry sound, not of the growing mix, so echoes do not echo again.
    // At a level of 0.5 they come at 0.5, 0.25 and so on, down to about 0.016 for the sixth.
    mixInto(mix, dry, sampleCount(turn * echo.at("after").get<double>()),
            std::pow(echo.at("level").get<double>(), turn));
  }
  return mix;
}

}  // namespace purr::tools
