/*
 * Synthesises cat calls sample by sample from recipes. say splits a phrase into words, and utter
 * turns each into sound: curves for mouth, melody and level are read at the current progress, a
 * pitch follows from them, and harmonics weighted by the mouth's resonances are summed with
 * filtered breath. All chance comes from the caller's Dice, first for the pitch waver and then
 * once per sample, so a change in the number or order of rolls alters everything after it.
 */
#include "assetbuilder/sound/CatVoice.h"

#include <nlohmann/json.hpp>

#include <array>
#include <sstream>

#include "assetbuilder/sound/BandFilter.h"

namespace purr::tools {
namespace {

/// A shape of the mouth and its resonances in hertz. A cat's is half as long as ours, so they lie high.
struct Vowel {
  char letter;
  std::array<double, 3> formants;
};
constexpr std::array<Vowel, 6> kVowels{{{'m', {480, 1900, 3600}},
                                        {'i', {720, 3100, 4600}},
                                        {'e', {1050, 2800, 4400}},
                                        {'a', {1450, 2350, 4200}},
                                        {'o', {1000, 1650, 3900}},
                                        {'u', {650, 1250, 3700}}}};

constexpr double kFormantSharpness = 4.5;
constexpr double kBreathSharpness = 2;
// Well under half the sample rate, so the harmonics do not alias.
constexpr double kHighestHarmonic = 11000;
constexpr double kHarmonicFalloff = 0.2;
constexpr double kLowestPitch = 40;
constexpr double kVibratoHertz = 6.5;
constexpr double kTrillHertz = 27;
constexpr double kRobotHertz = 95;
constexpr double kWaversPerSecond = 45;
constexpr double kWaverSemitones = 0.18;
constexpr double kEdgeSamples = 0.012 * kSampleRate;
constexpr double kPauseSeconds = 0.05;

// Follows one formant through the letters of `mouth`: for "mia" the first glides through 480, 720
// and 1450 Hz. A mouth size of 2 halves these. An empty mouth is refused by Curve, which needs a
// point.
Curve formantCurve(const std::string& mouth, std::size_t formant, double mouthSize) {
  std::vector<double> points;
  for (const char letter : mouth) {
    const auto* vowel = std::find_if(kVowels.begin(), kVowels.end(),
                                     [letter](const Vowel& each) { return each.letter == letter; });
    if (vowel == kVowels.end())
      throw std::runtime_error("\"" + mouth + "\" has a letter that no cat can say");
    points.push_back(vowel->formants.at(formant) / mouthSize);
  }
  return Curve(points);
}

/// The small unsteadiness of pitch that tells a throat from a machine.
Curve waverCurve(double seconds, Dice& dice) {
  // Starting from 2 gives even the shortest call a point at either end; half a second gets 2 + 22
  // = 24.
  std::vector<double> points(2 + static_cast<std::size_t>(seconds * kWaversPerSecond));
  for (double& point : points) point = kWaverSemitones * dice.roll();
  return Curve(points);
}

/// How strongly a resonance at `formant` passes `hertz`.
double resonance(double hertz, double formant) {
  // The response of a resonant low-pass: about 1 far below the formant, 4.5 right on it, and
  // roughly 0.33 an octave above.
  const double ratio = hertz / formant;
  const double detuning = 1 - ratio * ratio;
  return 1 / std::sqrt(detuning * detuning + ratio * ratio / (kFormantSharpness * kFormantSharpness));
}

/// One sample of all the harmonics of `pitch`, at the same power whatever the mouth's shape.
double harmonics(double phase, double pitch, const std::array<double, 3>& formants, double brightness) {
  double sum = 0;
  double power = 0;
  // At 500 Hz this sums harmonics 1 to 21, as the 22nd reaches the limit. The first is included
  // whatever the pitch, so that `power` cannot stay 0 and the division below holds.
  for (int number = 1; number == 1 || number * pitch < kHighestHarmonic; ++number) {
    double strength = std::pow(number, brightness - kHarmonicFalloff);
    for (const double formant : formants) strength *= resonance(number * pitch, formant);
    sum += strength * std::sin(kTurn * number * phase);
    power += strength * strength;
  }
  return sum / std::sqrt(power);
}

/// A gain that dips by `depth` once in each cycle.
double flutter(double cycles, double depth) {
  // The sine is mapped to 0 to 1, so a depth of 0.4 moves the gain between 0.6 and 1, and a depth
  // of 0 leaves the sound alone.
  return 1 - depth * (1 + std::sin(kTurn * cycles)) / 2;
}

}  // namespace

// Only the pitch is required; the other values have defaults.
CatVoice::CatVoice(const Recipe& voice)
    : _pitch(voice.at("pitch").get<double>()),
      _mouthSize(voice.value("mouthSize", 1.0)),
      _pace(voice.value("pace", 1.0)),
      _brightness(voice.value("brightness", 0.0)),
      _breath(voice.value("breath", 0.1)),
      _rasp(voice.value("rasp", 0.0)),
      _vibrato(voice.value("vibrato", 0.0)),
      _robot(voice.value("robot", 0.0)) {
  allowKeys(voice, {"pitch", "mouthSize", "pace", "brightness", "breath", "rasp", "vibrato", "robot"});
}

Samples CatVoice::say(const std::string& phrase, const Recipe& calls, Dice& dice) const {
  Samples mix;
  std::istringstream words(phrase);
  for (std::string word; words >> word;) {
    // In "meow-1*1.5" the name ends at 4 and the star is at 6; stod reads -1 and stops at the
    // star, then reads 1.5 after it. In "mew*2" both positions agree, and in plain "mew" both are
    // npos, so the semitones are 0.
    const std::size_t nameEnd = word.find_first_of("+-*");
    const std::size_t star = word.find('*');
    const std::string name = word.substr(0, nameEnd);
    if (!calls.contains(name)) throw std::runtime_error("unknown call \"" + name + "\"");

    const double semitones = nameEnd == star ? 0 : std::stod(word.substr(nameEnd));
    const double stretch = star == std::string::npos ? 1 : std::stod(word.substr(star + 1));
    // The pause goes before every call but the first, and a quicker pace shortens it along with
    // the calls.
    const std::size_t start = mix.empty() ? 0 : mix.size() + sampleCount(kPauseSeconds / _pace);
    mixInto(mix, utter(calls.at(name), semitones, stretch, dice), start, 1);
  }
  return mix;
}

Samples CatVoice::utter(const Recipe& call, double semitones, double stretch, Dice& dice) const {
  allowKeys(call, {"length", "mouth", "melody", "level", "trill"});
  // A length of 0.6 s stretched by 1.5 at a pace of 2 lasts 0.45 s.
  const double seconds = call.at("length").get<double>() * stretch / _pace;
  Samples samples(sampleCount(seconds));

  const auto mouth = call.at("mouth").get<std::string>();
  const std::array shape{formantCurve(mouth, 0, _mouthSize), formantCurve(mouth, 1, _mouthSize),
                         formantCurve(mouth, 2, _mouthSize)};
  const Curve melody = curveOf(call, "melody", 0);
  const Curve level = curveOf(call, "level", 1);
  const Curve trill = curveOf(call, "trill", 0);
  const Curve waver = waverCurve(seconds, dice);

  BandFilter air;
  double phase = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index) / kSampleRate;
    const double progress = static_cast<double>(index) / samples.size();
    // Scaled by progress, the vibrato is absent at the start and fullest at the end.
    const double vibrato = _vibrato * progress * std::sin(kTurn * kVibratoHertz * time);
    // All bends are added in semitones and converted to a frequency factor once.
    const double bend = semitones + melody.at(progress) + waver.at(progress) + vibrato;
    const double pitch = std::max(kLowestPitch, _pitch * pitchRatio(bend));
    const std::array formants{shape[0].at(progress), shape[1].at(progress), shape[2].at(progress)};
    // Counted in cycles and accumulated, so that a gliding pitch bends the wave without a jump in
    // it.
    phase += pitch / kSampleRate;

    // A rough throat weakens every second pulse.
    const double voiced = harmonics(phase, pitch, formants, _brightness) * flutter(phase / 2, _rasp);
    // The breath is noise in a band round the second formant, so it follows the mouth too.
    const double breath = _breath * air.pass(dice.roll(), formants[1], kBreathSharpness);
    // Rises from 0 over 529.2 samples and falls back to 0 at the end, against clicks. A call
    // shorter than both ramps together does not reach 1. The subtraction cannot wrap, because the
    // loop does not run for an empty call.
    const double edge = std::min(1.0, std::min(index, samples.size() - 1 - index) / kEdgeSamples);
    samples[index] = (voiced + breath) * flutter(kTrillHertz * time, trill.at(progress)) *
                     flutter(kRobotHertz * time, _robot) * level.at(progress) * edge;
  }
  return samples;
}

}  // namespace purr::tools
