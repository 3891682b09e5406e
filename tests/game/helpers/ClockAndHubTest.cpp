/*
 * Tests the timers and hubs that other game code waits on: `TimeLeft` for durations and
 * countdowns, `ClientQueue` for dialogs, and `Dispatcher` for card counts. Time passes through
 * `run`, so the events between two calls can be stated exactly.
 */
#include "game/data/GameInfo.h"
#include "game/helpers/ClientQueue.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/TimeLeft.h"
#include "platform/core/Numbers.h"
#include "support/game/GameTest.h"

namespace purr::test {
namespace {

using namespace game;

class ClockAndHub : public GameTest {
 protected:
  ClockAndHub() { startBare(); }
};

TEST_F(ClockAndHub, DurationsReadInBothForms) {
  const struct {
    double dtick;
    const char* longForm;
    const char* colonForm;
  } cases[] = {
      {90'061'000, "1 Days 1 Hours 1 Minutes 1 Seconds ", "01:01:01:01"},
      {8'640'000'000, "100 Days ", "100:00:00:00"},
      {3'723'999, "1 Hours 2 Minutes 3 Seconds ", "01:02:03"},
      {60'000, "1 Minutes ", "01:00"},
      {999, "Instant", "00:00"},
      {-500, "Instant", "00:00"},
      {kNaN, "Instant", "00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeLeft(c.dtick).getString(), c.longForm);
    EXPECT_EQ(TimeLeft(c.dtick).getStringShort(), c.colonForm);
  }
  EXPECT_EQ(TimeLeft(61'000).getString(false), "1 Minutes ");
}

TEST_F(ClockAndHub, ACountdownSkipsItsPausesAndCompletesOnce) {
  // The countdown has 3.6 s and starts paused. One second of running leaves 2.6 s, shown as 00:02,
  // and the five paused seconds must change nothing.
  TimeLeft countdown(3600, true);
  std::string events;
  countdown.change.connect(countdown, [&] { events += countdown.getStringShort() + ' '; });
  countdown.complete.connect(countdown, [&] { events += "complete"; });
  countdown.unpause();
  run(1s);
  countdown.pause();
  run(5s);
  EXPECT_EQ(events, "00:02 ");
  countdown.unpause();
  run(5s);
  EXPECT_EQ(events, "00:02 00:01 00:00 complete");
}

TEST_F(ClockAndHub, DialogsWaitForTheLastHold) {
  ClientQueue& queue = ClientQueue::inst();
  EXPECT_THROW(queue.removeDlgHold("bigwin"), std::logic_error);
  int opened = 0;
  queue.ensureEmptyDlg(appOwner(), [&] { ++opened; });
  queue.addDlgHold("bigwin");
  // Holds of one name are counted, so two of them need two removals. The last removal opens the
  // dialog within the call itself.
  queue.addDlgHold("bigwin");
  run(1s);
  queue.removeDlgHold("bigwin");
  EXPECT_EQ(opened, 0);
  queue.removeDlgHold("bigwin");
  EXPECT_EQ(opened, 1);

  queue.ensureEmptyDlg(appOwner(), [&] { ++opened; });
  run(0.1s);
  // A hold that comes and goes after the request must neither lose the dialog nor open it twice.
  queue.addDlgHold("bigwin");
  queue.removeDlgHold("bigwin");
  EXPECT_EQ(opened, 2);
}

TEST_F(ClockAndHub, ACardCountListenerFiresOnceAtItsExactCount) {
  std::vector<int> fired;
  for (const int cCard : {3, 5, 5}) {
    Dispatcher::addListenerCollectCard(appOwner(), cCard,
                                       [&] { fired.push_back(GameInfo::cardsCollected()); });
  }
  // The listener for 3 stays silent because the count goes past it, to 4. The two for 5 fire at
  // the first 5 and are gone by the second.
  for (const int count : {4, 5, 5, 6}) {
    GameInfo::loadFromObject(Json::object({{"cardsCollected", count}}));
    Dispatcher::dispatchCollectCard();
  }
  EXPECT_EQ(fired, (std::vector{5, 5}));
}

}  // namespace
}  // namespace purr::test
