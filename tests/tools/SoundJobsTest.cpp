/*
 * Builds small sounds from scores, voices and layers, then checks the MP3 files by decoding them.
 * Each test writes its recipes through BuilderFixture and runs the whole builder, so file names,
 * loudness and rebuilding are tested together. A recipe file's name becomes the folder of its
 * sounds: `tune` in music.json ends up as music/tune.mp3. Comparisons of decoded sound leave some
 * tolerance, while lengths of loops and repeated builds must match exactly.
 */
#include <gmock/gmock.h>
#include <mpg123.h>

#include <cmath>

#include "BuilderFixture.h"
#include "assetbuilder/Handle.h"
#include "assetbuilder/sound/Audio.h"

namespace purr::tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// At 90 quarter notes a minute, a bar of three lasts 2 seconds.
constexpr const char* kScoreHead = "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 41\n";
constexpr const char* kCalls = R"({"aah": {"length": 0.5, "mouth": "u"}})";

class SoundJobsTest : public BuilderFixture {
 protected:
  /// The file as a player decodes it, mixed down to one channel.
  [[nodiscard]] Samples decode(const std::string& name) const {
    const Handle<mpg123_handle, mpg123_delete> decoder(mpg123_new(nullptr, nullptr));
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_MONO_MIX, 0);
    EXPECT_EQ(mpg123_open(decoder.get(), out("sounds/" + name + ".mp3").c_str()), MPG123_OK);
    // Reads as far as the stream's format and so settles it. Otherwise the first mpg123_read would
    // stop to announce a new format and deliver no samples.
    mpg123_getformat(decoder.get(), nullptr, nullptr, nullptr);
    // Room for ten seconds; anything after that is not read. The buffer is cut to what was really
    // decoded below.
    Samples samples(sampleCount(10));
    std::size_t bytes = 0;
    mpg123_read(decoder.get(), samples.data(), samples.size() * sizeof(float), &bytes);
    samples.resize(bytes / sizeof(float));
    return samples;
  }
};

/// The pitch of a sound whose lowest harmonic is its strongest.
double pitchOf(const Samples& samples) {
  // Counts the upward crossings of zero, one per cycle as long as the lowest harmonic dominates.
  // At 600 Hz, half a second holds 300 of them, and 300 divided by 0.5 s gives 600 again.
  int cycles = 0;
  for (std::size_t index = 1; index < samples.size(); ++index) {
    if (samples[index - 1] < 0 && samples[index] >= 0) ++cycles;
  }
  return static_cast<double>(cycles) * kSampleRate / samples.size();
}

TEST_F(SoundJobsTest, ALoopLastsExactlyItsBarsAndRingsOnOverItsBeginning) {
  write("sound/tune.abc", std::string(kScoreHead) + "z3 | C E G |]\n");
  write("sound/music.json", R"({"tune": {"score": "tune.abc", "loops": true, "loudness": -20}})");
  ASSERT_EQ(errorsOfBuild(), "");

  const Samples tune = decode("music/tune");
  // Two bars of 2 seconds. The ring of the last note must not lengthen the file, or the loop would
  // come round late.
  ASSERT_EQ(tune.size(), sampleCount(4));
  // The first bar is a rest, so whatever sounds here can only be the end of the last note, laid
  // over the beginning.
  EXPECT_GT(peakOf({tune.begin(), tune.begin() + sampleCount(0.2)}), 0.02) << "the last note was cut off";
  // The player jumps from the last sample to the first, and a large step between them would click.
  EXPECT_NEAR(tune.front(), tune.back(), 0.02);
}

TEST_F(SoundJobsTest, AVoiceFollowsItsPhraseAndIsStoredAsMuchQuieterAsItIsPlayedLouder) {
  write("sound/calls.json", kCalls);
  write("sound/cat.json", R"({"*": {"loudness": -18, "voice": {"pitch": 600, "breath": 0, "brightness": -3}},
    "plain": {"says": "aah"}, "low": {"says": "aah-12*2", "playedAt": 7}})");
  ASSERT_EQ(errorsOfBuild(), "");

  const Samples plain = decode("cat/plain");
  // "-12" lowers the call by an octave, from 600 to 300 Hz, and "*2" stretches its 0.5 s to a full
  // second, which is kSampleRate samples.
  Audio low{{decode("cat/low")}};
  EXPECT_NEAR(pitchOf(plain), 600, 10);
  EXPECT_NEAR(pitchOf(low.channels[0]), 300, 10);
  EXPECT_NEAR(low.channels[0].size(), kSampleRate, 100);
  // playedAt is a factor, not decibels: the file is stored 7 times weaker, about 17 dB, and
  // amplifying it by 7 must bring back the loudness of -18.
  low.amplify(7);
  EXPECT_NEAR(low.loudness(), -18, 1);
}

TEST_F(SoundJobsTest, GivesTheSameBytesEveryTimeAndRedoesWhatAScoreOrACallChanges) {
  write("sound/calls.json", kCalls);
  write("sound/tune.abc", std::string(kScoreHead) + "C E G |]\n");
  write("sound/all.json", R"({"*": {"loudness": -25}, "tune": {"score": "tune.abc"},
    "cat": {"says": "aah", "voice": {"pitch": 500}},
    "hiss": {"layers": [{"noise": 2000, "length": 0.2, "times": 3, "scatter": 0.1}]}})");
  const auto everything = [this] {
    std::string bytes;
    for (const auto& file : filesUnder(out("sounds"))) bytes += readFile(file);
    return bytes;
  };
  ASSERT_EQ(build().built, 3U);
  const std::string first = everything();
  // A new version redoes all three sounds although no source has changed, so equal bytes show that
  // the noise and its scatter are repeatable too.
  ASSERT_EQ(build("2").built, 3U);
  EXPECT_TRUE(everything() == first);

  write("sound/tune.abc", std::string(kScoreHead) + "G E C |]\n");
  write("sound/calls.json", R"({"aah": {"length": 0.3, "mouth": "ia"}})");
  // The score changes "tune" and the call changes "cat". "hiss" uses neither and must be left
  // alone.
  EXPECT_EQ(build("2").built, 2U);
}

TEST_F(SoundJobsTest, RefusesAFaultySoundByName) {
  write("sound/calls.json", kCalls);
  write("sound/short-bar.abc", std::string(kScoreHead) + "C E G | C E | C E G | C3 |]\n");
  write("sound/rests.abc", std::string(kScoreHead) + "z3 | z3 |]\n");
  // A playedAt of 0.1 asks for a file ten times stronger, 20 dB above the shared loudness of -15,
  // which is past full scale. In short-bar.abc the second bar has two beats instead of three, and
  // that warning must count as an error.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("layers": [{"tone": 440, "length": 1}], "loudness": -3)", "would clip"},
      {R"("layers": [{"tone": 440, "length": 1}], "playedAt": 0.1)", "would clip"},
      {R"("layers": [{"tone": 440, "length": 1, "level": 0}])", "silent"},
      {R"("score": "rests.abc")", "silent"},
      {R"("layers": [{"tone": 440, "length": 1, "decai": 20}])", "decai"},
      {R"("layers": [{"tone": 440, "length": -1}])", "-1 s"},
      {R"("layers": [{"tone": 440, "length": 1}], "loops": true)", "needs a length"},
      {R"("says": "woof", "voice": {"pitch": 500})", "woof"},
      {R"("score": "short-bar.abc")", "short-bar.abc: Warning"},
      {R"("score": "lost.abc")", "lost.abc: is missing"},
  };
  for (const auto& [recipe, complaint] : cases) {
    write("sound/shared.json", R"({"*": {"loudness": -15}, "bad": {)" + recipe + "}}");
    // The message must name the recipe file and the sound as well as the complaint, since one file
    // can hold many sounds.
    EXPECT_THAT(errorsOfBuild(), AllOf(HasSubstr("shared.json: bad: "), HasSubstr(complaint))) << recipe;
    EXPECT_FALSE(std::filesystem::exists(out("sounds/shared/bad.mp3")));
  }
}

}  // namespace
}  // namespace purr::tools
