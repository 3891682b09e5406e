/*
 * Leads a player through the game in fixed steps, each of which leaves the game where the next one
 * takes it up. The backend is told what to deal, or what balance to hold, before the step that
 * asks for it, which keeps every run alike. A journey can be cut short anywhere it waits: the hook
 * set by travelUntil() throws, and the exception unwinds whichever step is running.
 */
#include "journeys/Journey.h"

#include <fmt/format.h>

#include "game/helpers/pay/PayHDebug.h"
#include "game/view/SpriteCard.h"
#include "game/view/dlg/DlgFinalCollect.h"
#include "game/view/dlg/store/ButtonBag.h"
#include "game/view/dlg/store/ButtonFree.h"
#include "journeys/Offers.h"

namespace purr::test {

using namespace game;

namespace {

constexpr const char* kNewName = "felix";

// Not derived from std::exception, so that a handler for real errors does not take it for one.
struct Stopped {};

}  // namespace

Journey::Journey(World& world) : Player(world) {
  world.backend.setAchievement(Achievement::CardsScratched, 2);
}

void Journey::travel() {
  world().start();
  winBigAndLevelUp();
  playBonusAcrossRestart();
  collectAchievement();
  collectBank();
  visitStore();
  runOutOfCoins();
  registerAndLogOut();
  resetPasswordAndLogIn();
  playTournament();
}

bool Journey::travelUntil(const std::function<bool()>& stop) {
  bool stopped = false;
  world().afterWait = [&stop] {
    if (stop()) throw Stopped();
  };
  try {
    travel();
  } catch (const Stopped&) {
    stopped = true;
  }
  // The hook refers to the caller's `stop` and must not outlive this call. Left in place it would
  // also throw during the waits of recover(), where nothing catches Stopped.
  world().afterWait = {};
  return stopped;
}

void Journey::recover() {
  settle();
  if (tryPress("buy")) settle();
  if (world().owesGuest()) world().checkGuestComesBack();
}

void Journey::winBigAndLevelUp() {
  press("up2");
  press("up2");
  buyCard({Cat::Golden, Cat::Tabby, Cat::Tabby, Cat::Tabby});
  press("INFO");
  press("BACK");
  settle();
}

void Journey::playBonusAcrossRestart() {
  buyCard({Cat::Galactic}, {planetStep(), coinStep(200)});
  playUntil("the first planet", [] { return findNamed("prize") != nullptr; });
  // Starts the game anew while the bonus is under way, so settle() has to get through the rest of
  // it after the restart.
  world().start();
  settle();
}

void Journey::collectAchievement() {
  tapNamed("markerCollect");
  settle();
}

void Journey::collectBank() {
  press("buttonBank");
  press("INFO");
  press("buttonClose");
  press("COLLECT");
  expect("the bank's payout", [] { return find<DlgFinalCollect>() != nullptr; });
  world().wait(1s);
  settle();
}

void Journey::visitStore() {
  press("plus");
  tap(get<ButtonBag>());
  expect("the word that the desktop has no store", [] { return findText(PayHDebug::kNoStore) != nullptr; });
  press("Okay");

  press("plus");
  tapNamed("UPGRADES");
  press("buttonUpgradeBank");
  press("YES");
  press("OKAY");

  tapNamed("FREE COINS!");
  tap(get<ButtonFree>());
  press("OKAY");
  settle();
}

void Journey::runOutOfCoins() {
  // The game is ended before the balance changes, so that it learns of the new one only as it
  // starts. The coins then pay for a single card at the smallest bet.
  world().kill();
  world().backend.setCoins(server::rules::kMinBet);
  world().start();
  buyCard({});
  settle();
}

void Journey::registerAndLogOut() {
  press("register");
  submitForm(kNewName, "short");
  press("Okay");
  submitForm(kNewName, kPassword);
  settle();

  press("settings");
  press("Mute Music");
  press("LOG OUT");
}

void Journey::resetPasswordAndLogIn() {
  press("buttonLogin");
  press("reset_pass");
  world().app().type(kNewName);
  press("Okay");
  // Both must hold: the new password shows that the backend has done its part, the dialog that the
  // game has heard of it.
  expect("the mail", [this] { return passwordOf(kNewName) != kPassword && Offers::dialog() != nullptr; });
  press("Okay");

  // Has to precede the login, after which playTournament() goes on.
  world().backend.enterTournament(1);
  press("buttonLogin");
  submitForm(kNewName, passwordOf(kNewName));
}

void Journey::playTournament() {
  world().backend.deal({Cat::Cool});
  settle();
}

void Journey::buyCard(const Cats& cats, const std::vector<BonusChoices>& bonusSteps) {
  // The deal must be in place before the press that requests the card.
  world().backend.deal(cats, bonusSteps);
  press("buy");
  expect("a card", [] { return find<SpriteCard>() != nullptr; });
  world().wait(1s);
}

void Journey::tapNamed(std::string_view name) {
  expect(name, [name] { return findNamed(name) != nullptr && TestApp::canTap(named(name)); });
  tap(named(name));
}

void Journey::expect(std::string_view what, const std::function<bool()>& done) {
  if (!idleUntil(done)) complain(fmt::format("Waited in vain for {}", what));
}

}  // namespace purr::test
