/*
 * Collects the coins that pile up in the bank and checks that they reach the balance once,
 * whatever happens between the press and the last counted coin. The path leads from the bank
 * button to DlgBankCollect, through a BankCollect request to DlgFinalCollect, which counts the
 * coins into the balance. The tests delay, hold or refuse the answer, close dialogs or log out
 * along that path. Several end with expectServersBalance(), so that a lost or doubled payment
 * shows up.
 */
#include <gmock/gmock.h>

#include "game/data/Coin.h"
#include "game/helpers/PromptMan.h"
#include "game/messaging/SreqLogOut.h"
#include "game/view/SpriteButtonBank.h"
#include "game/view/dlg/DlgBankCollect.h"
#include "game/view/dlg/DlgBankUpgradeConfirm.h"
#include "game/view/dlg/DlgFinalCollect.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

class SpriteButtonBankTest : public HudTest {
 protected:
  static std::vector<std::string> buttonTexts() { return texts(&get<SpriteButtonBank>()); }

  DlgBankCollect& openBank() {
    app().tapNamed("buttonBank");
    return get<DlgBankCollect>();
  }
  void pressCollect() { app().tap(withText("COLLECT", &get<DlgBankCollect>())); }
};

TEST_F(SpriteButtonBankTest, CountsTheFirstCollectionIntoTheBalance) {
  enterHud();
  EXPECT_THAT(buttonTexts(), ElementsAre("Maxed out!", "4,320"));
  auto& bank = openBank();
  EXPECT_THAT(texts(&bank), IsSupersetOf({"4,320", "Time Since Last Collected:\nNever!"}));
  EXPECT_FALSE(shows("Maxed Out!"));
  EXPECT_NE(findNamed(PromptMan::kNameArrow, &bank), nullptr);

  // The answer stays out for a second, so the next tap at the button's place falls into the wait.
  // It must not send a second request.
  backend.next(Message::BankCollect).delay(1s);
  pressCollect();
  app().tap(withText("COLLECT", &bank).stageBounds().center());
  await<DlgFinalCollect>();
  EXPECT_EQ(backend.count(Message::BankCollect), 1);
  EXPECT_EQ(find<DlgBankCollect>(), nullptr);
  EXPECT_THAT(buttonTexts(), ElementsAre(testing::AnyOf("06:00:00", StartsWith("05:59")), "0"));

  run(2s);
  // Coin does not yet hold the collected coins while the count runs; the shown balance climbs from
  // 5,000 towards 5,000 + 4,320 = 9,320. The two checks below compare strings, which works because
  // the values in this range all have the form d,ddd.
  EXPECT_EQ(Coin::inst().value(), 5'000);
  EXPECT_GT(balanceShown(), "5,000");
  EXPECT_LT(balanceShown(), "9,320");
  awaitGone<DlgFinalCollect>();
  EXPECT_EQ(backend.coins(), 9'320);
  expectServersBalance();
}

TEST_F(SpriteButtonBankTest, ClosingTheCountEarlyPaysEverythingOnce) {
  enterHud();
  // Closes once at the very start of the count and once in the middle. The rest has to be paid at
  // the close, and the six seconds after it must add nothing.
  for (const Seconds wait : {0.1s, 2.0s}) {
    openBank();
    pressCollect();
    await<DlgFinalCollect>();
    run(wait);
    app().tapNamed("buttonClose");
    expectServersBalance();
    EXPECT_THAT(app().sounds().playing(), testing::Not(testing::Contains("score-count")));
    run(6s);
    expectServersBalance();

    // Seven hours exceed the six-hour countdown, so the bank offers coins again for the next turn.
    backend.advanceClock(7h);
    restart();
  }
}

TEST_F(SpriteButtonBankTest, PaysAnAnswerThatComesAfterTheBankWasClosed) {
  enterHud();
  backend.next(Message::BankCollect).delay(2s);
  openBank();
  pressCollect();
  app().tapNamed("buttonClose");

  // The request outlives the dialog that sent it: its answer opens the count all the same.
  await<DlgFinalCollect>();
  awaitGone<DlgFinalCollect>();
  expectServersBalance();
  EXPECT_NE(buttonTexts().at(0), "Maxed out!");
}

TEST_F(SpriteButtonBankTest, ABankOpenedAgainBeforeTheAnswerCollectsNothingTwice) {
  enterHud();
  Rule& answer = backend.next(Message::BankCollect).hold();
  openBank();
  pressCollect();
  app().tapNamed("buttonClose");
  // The new dialog still offers the coins because the first request has no answer yet, but
  // pressing its button must not send another.
  app().tap(withText("COLLECT", &openBank()).stageBounds().center());
  EXPECT_EQ(backend.count(Message::BankCollect), 1);

  answer.release();
  await<DlgFinalCollect>();
  EXPECT_EQ(find<DlgBankCollect>(), nullptr) << "its offer is stale";
  awaitGone<DlgFinalCollect>();
  expectServersBalance();
}

TEST_F(SpriteButtonBankTest, AFailedCollectionCanBeTriedInTheNextDialog) {
  enterHud();
  // A failure about a password leaves the player in the game.
  backend.next(Message::BankCollect).refuse("Wrong password.");
  openBank();
  pressCollect();
  awaitText("Wrong password.");
  app().tapText("Okay");
  // After the refusal this dialog's button sends nothing more; a newly opened dialog can try
  // again.
  app().tap(withText("COLLECT", &get<DlgBankCollect>()).stageBounds().center());
  EXPECT_EQ(backend.count(Message::BankCollect), 1);

  app().tapNamed("buttonClose");
  openBank();
  pressCollect();
  await<DlgFinalCollect>();
}

TEST_F(SpriteButtonBankTest, OffersTheCoinsOnceTheCountdownHasRunOut) {
  // Leaves twenty seconds of the six hours, so the countdown reads 00:1x once the HUD is up.
  backend.setBankCollected(6h - 20s);
  enterHud();
  openBank();
  EXPECT_TRUE(shows("You must wait 00:1"));
  EXPECT_THAT(buttonTexts().at(0), StartsWith("00:1"));

  run(25s);
  // A dialog opened during the wait does not turn into an offer at zero; it has to be opened
  // again.
  EXPECT_NE(findText("You must wait 00:00\nbefore Collecting"), nullptr);
  EXPECT_EQ(findText("COLLECT"), nullptr);
  EXPECT_EQ(buttonTexts().at(0), "00:00");

  app().tapNamed("buttonClose");
  const auto before = texts(&openBank());
  EXPECT_TRUE(shows("Time Since Last Collected:\n6 Hours "));
  // The open dialog keeps counting, so its texts change within a second.
  run(1s);
  EXPECT_NE(texts(&get<DlgBankCollect>()), before);
  pressCollect();
  await<DlgFinalCollect>();
  awaitGone<DlgFinalCollect>();
  expectServersBalance();
}

TEST_F(SpriteButtonBankTest, ExplainsAFullBankAndItsUpgrade) {
  backend.setBankCollected(100h);
  backend.editPlayer([](Account& player) { player.bankLevel = 1; });
  enterHud();
  // The 100 hours are cut to the two days that this bank level holds: 2,880 minutes at 6 coins
  // make 17,280.
  EXPECT_THAT(texts(&openBank()),
              IsSupersetOf({"17,280", "Time Since Last Collected:\n2 Days ", "Maxed Out!"}));

  app().tapText("INFO");
  EXPECT_TRUE(shows("up to 2 Days!"));
  EXPECT_NE(findText("Coin Earned Per Minute:\n6"), nullptr);

  make<DlgBankUpgradeConfirm>(
      appOwner(), [] {}, [] {});
  EXPECT_THAT(texts(&await<DlgBankUpgradeConfirm>()),
              ElementsAre(StartsWith("DOUBLE"), "Previous CPM:", "New CPM:", "6", "12", "Cost:", "20,000",
                          "Are you sure you want to do this?", "NO", "YES"));
}

TEST_F(SpriteButtonBankTest, ALogoutEndsItsDialogsAndAnAnswerThatIsStillOnItsWay) {
  enterHud();
  backend.next(Message::BankCollect).delay(2s);
  openBank();
  pressCollect();
  app().tapText("INFO");
  make<DlgBankUpgradeConfirm>(
      appOwner(), [] {}, [] {});
  await<DlgBankUpgradeConfirm>();

  SreqLogOut().send(appOwner(), {});
  // Reaches past the two-second delay, so the late answer is due before the check.
  run(3s);
  EXPECT_EQ(find<Dlg>(), nullptr);
}

TEST_F(SpriteButtonBankTest, ALogoutDuringTheCountPaysNothingToTheNextAccount) {
  enterHud();
  openBank();
  pressCollect();
  await<DlgFinalCollect>();
  run(1s);

  SreqLogOut().send(appOwner(), {});
  run(0.2s);
  EXPECT_EQ(find<Dlg>(), nullptr);
  EXPECT_THAT(app().sounds().playing(), testing::Not(testing::Contains("score-count")));

  backend.addUser("tom", "whiskers", 777);
  app().tapNamed("buttonLogin");
  submitForm("tom", "whiskers");
  enterHud();
  // Coins still being counted for the first account would show here as more than 777.
  expectServersBalance();
}

}  // namespace
}  // namespace purr::test
