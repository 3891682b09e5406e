/*
 * Turns each entry of the recipe files into a job that yields one MP3. addSoundJobs() merges an
 * entry with its file's shared settings, and soundJob() lists the inputs and output and wraps
 * produce(). When the job runs, produce() performs a score or synthesises the sound, wraps or
 * trims it, sets its level and encodes it.
 */
#include "assetbuilder/sound/SoundJobs.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "assetbuilder/Files.h"
#include "assetbuilder/SourceError.h"
#include "assetbuilder/sound/Band.h"
#include "assetbuilder/sound/CatVoice.h"
#include "assetbuilder/sound/Layers.h"
#include "assetbuilder/sound/Midi.h"
#include "assetbuilder/sound/Mp3.h"

namespace purr::tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCallsFile = "calls.json";
constexpr const char* kSharedSettings = "*";
constexpr double kQuietestDecibels = -60;
constexpr double kHighestPeak = 0.8;  // MP3 overshoots a little

/// One entry of a recipe file.
struct Sound {
  std::string name;
  Recipe recipe;
  fs::path file;
  fs::path callsFile;

  // The score's path is relative to the folder of the recipe file. Call this just for recipes that
  // have the key, since at() throws without it.
  [[nodiscard]] fs::path score() const { return file.parent_path() / recipe.at("score").get<std::string>(); }
};

Performance synthesise(const Sound& sound) {
  const Recipe& recipe = sound.recipe;
  // Built from the file's stem and the sound's name, so renaming either changes what the dice
  // start from. Layers and voice draw from the same dice, in that order.
  Dice dice(sound.file.stem().string() + sound.name);
  Samples mix = renderLayers(recipe.value("layers", Recipe::array()), dice);
  if (recipe.contains("says")) {
    const CatVoice voice(recipe.at("voice"));
    mixInto(mix, voice.say(recipe.at("says").get<std::string>(), readRecipe(sound.callsFile), dice), 0, 1);
  }
  // Comes after the voice is mixed in, so the echo repeats layers and voice alike.
  if (recipe.contains("echo")) mix = withEcho(mix, recipe.at("echo"));
  return {Audio{{mix}}, sampleCount(recipe.value("length", 0.0))};
}

/// Brings the audio to the recipe's loudness as the player will hear it.
void setLevel(Audio& audio, const Recipe& recipe) {
  const double recorded = audio.loudness();
  const double wanted = recipe.at("loudness").get<double>();
  // Checked before the gain is worked out: a recording at -80 dB wanted at -20 dB would otherwise
  // be amplified a thousandfold.
  if (std::min(recorded, wanted) < kQuietestDecibels) throw std::runtime_error("is silent");
  // Decibels to a factor: from -26 to -20 dB is 10^(6/20), about 2.
  audio.amplify(std::pow(10, (wanted - recorded) / 20));
  if (audio.peak() > kHighestPeak) {
    throw std::runtime_error(fmt::format("would clip: lower its loudness by {:.1f} dB",
                                         20 * std::log10(audio.peak() / kHighestPeak)));
  }
  // Dividing by playedAt makes up for a quieter playback. At 0.5 a peak of 0.4 is stored as 0.8,
  // while a peak of 0.6 would need 1.2 and is refused.
  const double playedAt = recipe.value("playedAt", 1.0);
  if (playedAt <= 0 || audio.peak() / playedAt > 1)
    throw std::runtime_error("would clip: playedAt is too low");
  audio.amplify(1 / playedAt);
}

std::string produce(const Sound& sound) {
  const Recipe& recipe = sound.recipe;
  allowKeys(recipe, {"score", "layers", "voice", "says", "echo", "loops", "length", "loudness", "playedAt"});
  // A score takes precedence: the keys for layers, voice, echo and length are then accepted but
  // not read.
  auto [audio, length] = recipe.contains("score") ? perform(midiOf(sound.score())) : synthesise(sound);
  if (recipe.value("loops", false)) {
    audio.wrapInto(length);
  } else {
    audio.trimEnd();
  }
  // Levelled last, so that loudness and peak are measured on the samples that get encoded.
  setLevel(audio, recipe);
  return encodeMp3(audio);
}

Job soundJob(const Sound& sound, const fs::path& folder) {
  std::vector<fs::path> inputs{sound.file};
  if (sound.recipe.contains("score")) inputs.push_back(sound.score());
  if (sound.recipe.contains("says")) inputs.push_back(sound.callsFile);
  // The job keeps its own copy of the sound, because the caller's is a temporary that is gone by
  // the time the job runs.
  return {inputs, {folder / (sound.name + ".mp3")}, [sound] {
            try {
              return std::vector{produce(sound)};
            } catch (const std::exception& error) {
              throw SourceError(sound.file, sound.name + ": " + error.what());
            }
          }};
}

}  // namespace

void addSoundJobs(const fs::path& sourceDir, std::vector<Job>& jobs) {
  const fs::path soundDir = sourceDir / "sound";
  const fs::path callsFile = soundDir / kCallsFile;
  for (const fs::path& file : filesUnder(soundDir)) {
    if (file.extension() != ".json" || file == callsFile) continue;
    // The entry "hungry" in sound/cats/meow.json ends up as sounds/cats/meow/hungry.mp3.
    const fs::path folder = "sounds" / file.lexically_relative(soundDir).replace_extension();
    const Recipe sounds = readRecipe(file);
    try {
      for (const auto& entry : sounds.items()) {
        if (entry.key() == kSharedSettings) continue;
        Recipe recipe = sounds.value(kSharedSettings, Recipe::object());
        // The entry wins over the shared settings: objects merge key by key, lists are replaced
        // whole, and a null removes the shared key.
        recipe.merge_patch(entry.value());
        jobs.push_back(soundJob({entry.key(), recipe, file, callsFile}, folder));
      }
    } catch (const Recipe::exception& error) {
      throw SourceError(file, error.what());
    }
  }
}

}  // namespace purr::tools
