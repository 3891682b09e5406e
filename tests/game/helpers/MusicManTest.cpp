/*
 * Checks the music that MusicMan plays through streamMusic, popMusic, pause and unpause, as heard
 * by a recording sound device. The tests move the clock and look at the volume and the running
 * tracks around the ends of fades that last about 2 s. Tests start 1 s after "cozy" was asked for,
 * so that is the track they switch from, pause or go back to.
 */
#include <gmock/gmock.h>

#include "game/data/Kcard.h"
#include "game/data/Settings.h"
#include "game/helpers/MusicMan.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

using testing::ElementsAre;

class MusicManTest : public test::GameTest {
 protected:
  void SetUp() override {
    startWidgets();
    stream("cozy");
    run(1s);
  }

  static void stream(const std::string& name) { MusicMan::streamMusic(Kcard::Purrvana(), name); }
  std::vector<std::string> heard() { return app().sounds().playing(); }
  // Reads the track that was started last, so at least one must have been started.
  double volume() { return app().sounds().played().back().volume; }

  static void setMuted(bool muted) {
    // The setting is changed before the call, so MusicMan already sees the new value in it.
    Settings::inst().fMuteMusic = muted;
    muted ? MusicMan::pause() : MusicMan::unpause();
  }
};

TEST_F(MusicManTest, SwitchesAfterOneFadeAndGoesBackAfterTwo) {
  stream("cathouse");
  // Halfway through the 2 s fade the volume is near 0.5; at 2.2 s the new track plays alone and in
  // full.
  run(1s);
  EXPECT_NEAR(volume(), 0.5, 0.02);
  run(1.2s);
  EXPECT_THAT(heard(), ElementsAre("cathouse"));
  EXPECT_EQ(volume(), 1);

  // Going back takes two fades, about 4 s: nothing has changed at 3.8 s, and "cozy" is back at 4.2
  // s.
  MusicMan::popMusic();
  run(3.8s);
  EXPECT_THAT(heard(), ElementsAre("cathouse"));
  run(0.4s);
  EXPECT_THAT(heard(), ElementsAre("cozy"));
}

TEST_F(MusicManTest, AShortPauseIsTakenBackAndALongOneRestartsTheTrack) {
  MusicMan::pause();
  run(1s);
  MusicMan::unpause();
  run(3s);
  // A single name means that the fade was turned round and the track not started anew.
  EXPECT_THAT(app().sounds().names(), ElementsAre("cozy"));
  EXPECT_EQ(volume(), 1);

  MusicMan::pause();
  // Just longer than the fade, so the track has stopped and unpausing must start it again from
  // silence.
  run(2.1s);
  EXPECT_TRUE(heard().empty());
  MusicMan::unpause();
  run(1s);
  EXPECT_NEAR(volume(), 0.5, 0.02);

  // Unpausing again during the fade in must not start a second copy.
  MusicMan::unpause();
  run(3s);
  EXPECT_THAT(heard(), ElementsAre("cozy"));
  EXPECT_EQ(volume(), 1);
}

TEST_F(MusicManTest, ResumesAfterTwoPausesInARow) {
  // A big win pauses it and the window loses the focus: during the first fade, and after it.
  for (const Seconds between : {1s, 3s}) {
    MusicMan::pause();
    run(between);
    MusicMan::pause();
    run(0.5s);
    // Pauses are not counted: one unpause lifts both.
    MusicMan::unpause();
    run(3s);
    EXPECT_THAT(heard(), ElementsAre("cozy"));
    EXPECT_EQ(volume(), 1);
  }
}

TEST_F(MusicManTest, TheLastOfTwoQuickSwitchesWins) {
  stream("kitsch");
  run(0.5s);
  stream("space");
  run(3s);
  EXPECT_THAT(heard(), ElementsAre("space"));
  EXPECT_EQ(volume(), 1);
}

TEST_F(MusicManTest, WithNoPreviousTrackItGoesBackToTheMainMusic) {
  MusicMan::popMusic();
  run(4.2s);
  EXPECT_THAT(heard(), ElementsAre("mischief"));
}

TEST_F(MusicManTest, ASwitchThatWasMutedMidwayResumesWithTheMainMusic) {
  // Unmuted while the mute's own fade still runs, and after it.
  for (const Seconds muted : {1.5s, 5.0s}) {
    stream("kitsch");
    run(1s);
    setMuted(true);
    run(muted);
    // Even the shorter wait ends 2.5 s after the switch, past its 2 s fade, so the old track has
    // gone and the new one must not have begun.
    EXPECT_TRUE(heard().empty());
    setMuted(false);
    run(3s);
    EXPECT_THAT(heard(), ElementsAre("mischief"));
    EXPECT_EQ(volume(), 1);
  }
}

}  // namespace

}  // namespace purr::game
