/*
 * Checks how a streamed Sound and its channels behave before, during and after loading, with a
 * device that records what it is asked to play. The fixture serves a tone one second long, and the
 * tests move the app's time on by step() and run(). A channel can be used as soon as play()
 * returns, while the file is still on its way.
 */
#include <gmock/gmock.h>

#include "platform/audio/Sound.h"
#include "platform/audio/Tone.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public testing::Test {
 protected:
  SoundTest() { app.web().serve("http://host/meow.mp3", toneMp3(kToneRate)); }

  TestApp app;
};

TEST_F(SoundTest, PlayedBeforeItHasArrivedStartsThenUnlessStopped) {
  const Sound meow = Sound::stream("http://host/meow.mp3");
  // The volume is set while nothing can sound yet, and the channel has to keep it until the file
  // arrives. The second channel is stopped in that time and may never start.
  meow.play(0, 3).setVolume(7);
  meow.play().stop();
  EXPECT_THAT(app.sounds().playing(), IsEmpty());

  app.step(5);
  ASSERT_THAT(app.sounds().playing(), ElementsAre("meow"));
  EXPECT_EQ(app.sounds().played().front().volume, 7);
}

TEST_F(SoundTest, CompletesAfterItsRepeatsButNotWhenStopped) {
  const Sound meow = Sound::stream("http://host/meow.mp3");
  int completions = 0;
  // One repeat makes two runs of a second each, so completion falls between 1.9 and 2.2 seconds.
  const SoundChannel twice = meow.play(1);
  const SoundChannel endless = meow.play(Sound::kForever);
  twice.onComplete(appOwner(), [&] { ++completions; });
  endless.onComplete(appOwner(), [&] { ++completions; });

  app.run(1.9s);
  EXPECT_EQ(completions, 0);
  app.run(0.3s);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(twice.playing());
  EXPECT_TRUE(endless.playing());

  // Stopping an endless sound silences it but is no completion.
  endless.stop();
  app.run(2s);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(app.sounds().playing(), IsEmpty());
}

TEST_F(SoundTest, AMissingOrBrokenStreamIsSilenceAndALogLine) {
  app.web().serve("http://host/broken.mp3", "<html>");
  for (const char* url : {"http://host/missing.mp3", "http://host/broken.mp3"}) {
    const Sound sound = Sound::stream(url);
    const SoundChannel early = sound.play(Sound::kForever);
    // Even an endless channel ends when its file fails, and it ends without completing. A later
    // play() on the same sound gives a channel that is already over.
    early.onComplete(appOwner(), [] { ADD_FAILURE() << "a listener that plays it again would spin"; });
    app.step(5);
    EXPECT_FALSE(early.playing());
    EXPECT_FALSE(sound.play().playing());
    EXPECT_TRUE(app.logged(url));
  }
  EXPECT_THAT(app.sounds().names(), IsEmpty());
}

}  // namespace
}  // namespace purr::test
