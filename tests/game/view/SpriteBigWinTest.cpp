/*
 * Plays cards that win enough for the big win show and checks when it starts, what it holds back
 * and how it ends. winBig() leaves a test at the first moment of the show, with a counter for
 * finished cards and a flag that turns true once the dialog queue is free. From there the tests
 * let the show run out, skip it by touch or log out, then look at sounds, balance and those two
 * members.
 */
#include <gmock/gmock.h>

#include "game/helpers/ClientQueue.h"
#include "game/messaging/SreqLogOut.h"
#include "game/view/SpriteBigWin.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/CardTest.h"

namespace purr::game {
namespace {

using testing::Contains;
using testing::Not;

class SpriteBigWinTest : public test::CardTest {
 protected:
  /// Plays a card at the default bet of 300 up to the moment at which the show starts.
  void winBig() {
    backend.deal({server::Cat::Golden});
    buyCard().complete.connect(appOwner(), [this] { ++cardsDone; });
    finishCard();
    collect();
    await<SpriteBigWin>();
    ClientQueue::inst().ensureEmptyDlg(appOwner(), [this] { fDialogsFree = true; });
  }

  int cardsDone = 0;
  bool fDialogsFree = false;
};

TEST_F(SpriteBigWinTest, ADoubleClickOnCollectStillShowsTheShow) {
  backend.deal({server::Cat::Golden});
  buyCard();
  finishCard();
  await("Collect", [] {
    const DisplayObject* text = findText("COLLECT", find<SpriteCardCat>());
    return text != nullptr && test::TestApp::canTap(*text);
  });
  // The second tap arrives when the card has just been collected. A touch on the card skips a
  // running show, so this one must not count as a skip.
  app().doubleTap(withText("COLLECT", &get<SpriteCardCat>()));
  await<SpriteBigWin>();
  run(1s);
  EXPECT_TRUE(find<SpriteBigWin>());
}

TEST_F(SpriteBigWinTest, NeedsMoreThanEightTimesThePrice) {
  const SpriteCard& card = buyCard(300);
  // Eight times 300 is 2,400, and the limit itself is not yet a big win.
  EXPECT_FALSE(card.fBigWin(2400));
  EXPECT_TRUE(card.fBigWin(2401));
}

TEST_F(SpriteBigWinTest, FiresToAlternateSidesAndHoldsCounterAndDialogsForTenSeconds) {
  winBig();
  std::vector<bool> shotsToTheRight;
  const DisplayObject* lastKitten = nullptr;
  for (int frame = 1; frame < 600; ++frame) {
    app().step();
    const DisplayObject* kitten = findNamed("kitten");
    // A pointer other than the last frame's marks a new shot. The first kitten goes left of the
    // cannon, so the odd indexes are the true ones.
    if (kitten && kitten != lastKitten) shotsToTheRight.push_back(kitten->x() > named("cannon").x());
    lastKitten = kitten;
  }
  ASSERT_GE(shotsToTheRight.size(), 9U);
  for (std::size_t i = 0; i < shotsToTheRight.size(); ++i) EXPECT_EQ(shotsToTheRight[i], i % 2 == 1) << i;
  EXPECT_TRUE(shows("6,000", &named("amount")));
  // Collect was answered while the card's end was still fading in.
  EXPECT_DOUBLE_EQ(named("overlay").alpha(), 0.9);
  // 5,000 less the 300 paid. The 6,000 won join after the show, which gives 10,700.
  EXPECT_TRUE(shows("4,700", &named("balance")));
  EXPECT_FALSE(fDialogsFree);
  EXPECT_THAT(app().sounds().playing(), Not(Contains("mischief")));

  app().step(2);
  EXPECT_EQ(find<SpriteBigWin>(), nullptr);
  EXPECT_TRUE(fDialogsFree);
  run(1.1s);
  EXPECT_TRUE(shows("10,700", &named("balance")));
  EXPECT_THAT(app().sounds().playing(), Contains("mischief"));
  EXPECT_EQ(cardsDone, 1);
}

TEST_F(SpriteBigWinTest, ATouchAnywhereOnTheCardSkipsItOnce) {
  winBig();
  run(1.5s);
  const Point corner = get<SpriteCard>().localToGlobal({20, 200});
  app().tap(corner);
  EXPECT_EQ(find<SpriteBigWin>(), nullptr);
  EXPECT_THAT(app().sounds().playing(), Not(Contains("bigwinmusic")));
  // The show is gone by now, so a second touch must not finish the card again.
  app().tap(corner);

  const auto shots = app().sounds().played("cannon").size();
  run(10s);
  EXPECT_EQ(app().sounds().played("cannon").size(), shots);
  EXPECT_EQ(cardsDone, 1);
  EXPECT_TRUE(shows("10,700", &named("balance")));
}

TEST_F(SpriteBigWinTest, ALogoutEndsItAndLetsDialogsAndMusicGo) {
  winBig();
  run(3s);
  SreqLogOut().send(appOwner(), {});
  run(10s);
  EXPECT_TRUE(fDialogsFree);
  EXPECT_THAT(app().sounds().playing(), testing::ElementsAre("mischief"));
  // A card cut off by the logout must not report itself complete.
  EXPECT_EQ(cardsDone, 0);
}

}  // namespace
}  // namespace purr::game
