/*
 * Measures what the mixer really puts out, by rendering OpenAL into memory and comparing its
 * loudness with that of a known sine. The Mix tests feed a Voice by hand, while the device tests
 * play a Sound through an OpenAlDevice and poll it. Time on a Loopback moves only when level()
 * renders a block, so a test decides how far the sound has come. The macro must stand before
 * alext.h, which declares the loopback functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Tone.h"
#include "platform/audio/Voice.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace purr::test {
namespace {

// A block of 1000 frames holds ten whole waves, so its level is the same wherever in the wave it
// starts: the amplitude over the square root of two, about 0.0707.
constexpr int kBlock = 10 * kTonePeriod;
constexpr double kToneLevel = kToneAmplitude / std::numbers::sqrt2;

std::shared_ptr<const SoundClip> tone(int frames) {
  return Mp3Reader::clipOf("tone.mp3", toneMp3(frames));
}

/// An output that is heard only by asking it for its mix.
class Loopback {
 public:
  [[nodiscard]] std::unique_ptr<Mixer> open() const {
    // A list of name and value pairs that ends with 0. The output runs at the tone's own rate.
    const std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       kToneRate,
                                       0};
    return std::make_unique<Mixer>(_device, format.data());
  }

  /// The root mean square of the next block.
  [[nodiscard]] double level() const {
    // Two floats a frame, for left and right. Each call moves playback on by 1000 frames, even
    // when its result is thrown away.
    std::vector<float> mix(2 * kBlock);
    alcRenderSamplesSOFT(_device, mix.data(), kBlock);
    double sum = 0;
    for (const float sample : mix) sum += sample * sample;
    return std::sqrt(sum / mix.size());
  }

 private:
  ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);
};

TEST(Mix, LoopsWithoutAGapAndEndsOnTheSample) {
  const Loopback output;
  const auto mixer = output.open();
  constexpr int kBlocksPerRun = 11;
  // Four repeats after the first run make five runs of 11 blocks, so 55 blocks sound. A gap at a
  // seam or padding left by the MP3 would lower the level of some block by more than the 2%
  // allowed.
  Voice voice(tone(kBlocksPerRun * kBlock), 4);

  int blocks = 0;
  // The bound of 100 ends the test if the voice never does.
  for (; voice.feed(1) && blocks < 100; ++blocks) {
    const double expected = blocks < 5 * kBlocksPerRun ? kToneLevel : 0;
    EXPECT_NEAR(output.level(), expected, 0.02 * kToneLevel) << "block " << blocks;
  }
  EXPECT_NEAR(blocks, 5 * kBlocksPerRun, 1);
}

TEST(Mix, AmplifiesAboveOneAndResumesAfterRunningDry) {
  const Loopback output;
  const auto mixer = output.open();
  Voice voice(tone(10 * kBlock), Sound::kForever);

  // At an amplitude of 0.1 even volume 7 peaks at 0.7, below full scale.
  for (const double volume : {7.0, 0.5, 3.0}) {
    ASSERT_TRUE(voice.feed(volume));
    (void)output.level();
    EXPECT_NEAR(output.level() / kToneLevel, volume, 0.05 * volume);
    // Nothing feeds the voice here, so rendering alone uses up what it had queued. The next feed()
    // must then start it again.
    while (output.level() > 0) {
    }
  }
}

class OpenAlDeviceTest : public testing::Test {
 protected:
  // A test's sink refers to its local variables, so it may not outlast the test.
  ~OpenAlDeviceTest() override { setLogSink({}); }

  void open(OpenAlDevice::Opener opener) { context.provide<SoundDevice>(device.emplace(std::move(opener))); }

  // Waits in real time, since the output may open on another thread, and gives false after 20
  // seconds.
  bool pollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      context.dispatch([this] { device->poll(); });
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  std::optional<OpenAlDevice> device;
  Context context;
};

TEST_F(OpenAlDeviceTest, PlaysWhatWasAskedWhileItOpenedAndFollowsItsChannel) {
  const Loopback output;
  std::promise<void> mayOpen;
  std::promise<void> opened;
  // The opener waits until play() has been called, so the sound is asked for while there is no
  // output yet. Were it run inside open(), the test would hang here.
  open([&] {
    mayOpen.get_future().wait();
    auto mixer = output.open();
    opened.set_value();
    return mixer;
  });
  const Sound sound(tone(10 * kBlock));
  const SoundChannel music = sound.play(Sound::kForever);
  mayOpen.set_value();
  opened.get_future().wait();

  const auto hears = [&](double volume) {
    return pollUntil([&] { return std::abs(output.level() / kToneLevel - volume) < 0.05; });
  };
  EXPECT_TRUE(hears(1));
  music.setVolume(0.25);
  EXPECT_TRUE(hears(0.25));
  music.stop();

  bool complete = false;
  sound.play(0, 2).onComplete(context, [&] { complete = true; });
  // level() has to come first: it renders a block at each poll, and without that the sound would
  // never reach its end.
  EXPECT_TRUE(pollUntil([&] { return output.level() == 0 && complete; }));
  // The opener refers to the locals above, so the device goes before they do.
  device.reset();
}

TEST_F(OpenAlDeviceTest, WithoutAnOutputSoundsStillEndAndOneLineIsLogged) {
  std::atomic<int> lines = 0;
  setLogSink([&](std::string_view) { ++lines; });
  open([] { return std::make_unique<Mixer>(nullptr); });

  const Sound sound(tone(2 * kBlock));
  const SoundChannel music = sound.play(Sound::kForever);
  const SoundChannel effect = sound.play();
  // The effect lasts 2000 frames, about 45 ms, and must end although no output plays it. The
  // endless one goes on.
  EXPECT_TRUE(pollUntil([&] { return !effect.playing(); }));
  EXPECT_TRUE(music.playing());
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace purr::test
