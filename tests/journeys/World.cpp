/*
 * Runs the game against the local server and checks its promises as time passes. Time moves
 * through wait, which also runs the checks, so a promise broken in between comes to light at the
 * next wait. Replies that the server has granted come in from the network on the side: they feed
 * the tally and keep track of the guest account that the later checks rely on.
 */
#include "journeys/World.h"

#include <fmt/format.h>

#include "game/data/Coin.h"
#include "game/data/Usr.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/InGame.h"
#include "game/view/SpriteGame.h"
#include "game/view/SpriteMain.h"
#include "journeys/Offers.h"
#include "platform/display/TextField.h"
#include "platform/storage/KeyValueStore.h"
#include "support/app/RecordingSoundDevice.h"

namespace purr::test {

using namespace game;

namespace {

/// The longest that the game may take no input while it waits for no answer.
constexpr Seconds kPatience = 15s;
constexpr Seconds kBetweenLooksForOffers = 2s;
constexpr Seconds kTimeToStart = 10s;

}  // namespace

void complain(const std::string& problem) {
  throw std::runtime_error(
      fmt::format("{}. The screen reads: {}", problem, fmt::join(StageSearch::texts(), " | ")));
}

World::World(std::uint64_t firstSeed) : GameTest(firstSeed) {
  beforeStart = [this](App& app) { app.provide<Transport>(network); };
  // The tally goes first, since noteAccount may throw and the request was carried out all the
  // same.
  network.onGranted = [this](const Errand& errand, const Json& reply) {
    tally.hear(errand, reply);
    noteAccount(errand, reply);
  };
}

void World::start() {
  // The app's clock starts again with each launch, so earlier time is kept here: after 40 seconds
  // of play, a new game at 3 seconds makes 43.
  _elapsedBefore = _elapsed;
  ++seed;
  launch();
  tally.count("starts");
}

void World::wait(Seconds time) {
  run(time);
  _elapsed = _elapsedBefore + TestApp::now();
  tally.look();
  backend.clearLog();
  app().sounds().clear();

  // Taken even when unwatched, so that old errors do not surface once watching is turned on.
  const auto errors = app().takeErrors();
  if (watched) {
    if (!errors.empty()) complain("Uncaught error: " + errors.front());
    if (!backend.missingAssets().empty()) complain("No such asset: " + backend.missingAssets().front());
    checkSomethingToPress();
    if (!InGame::fNow()) checkGuestIsStored();
  }
  if (afterWait) afterWait();
}

void World::checkSomethingToPress() {
  // Spares the search of the screen for 2 seconds after an offer. With the last offer at 100,
  // looks resume at 102, and the first wait to pass 115 without one complains. A pending request
  // counts as an offer, since the game may rightly be waiting.
  if (_elapsed - _lastOffer < kBetweenLooksForOffers) return;
  if (!network.idle() || !Offers::covers().empty() || !Offers::buttons().empty()) _lastOffer = _elapsed;
  if (_elapsed - _lastOffer > kPatience) complain("There is nothing to press");
}

void World::checkBalance() {
  const auto coins = static_cast<double>(backend.account(Usr::inst().username.value_or("")).coins);
  const std::string shown = dynamic_cast<TextField&>(named("balance")).text();
  // Both are compared, since the game may hold the right sum and still show an old one.
  if (Coin::inst().value() != coins || shown != DisplayH::formatInteger(coins)) {
    complain(fmt::format("The server has {} coins; the game holds {} and shows {}", coins,
                         Coin::inst().value(), shown));
  }
  if (find<SpriteMain>() || findAll<SpriteGame>().size() != 1) complain("An old screen is still there");
  tally.count("balances checked");
}

void World::noteAccount(const Errand& errand, const Json& reply) {
  if (!reply.has("sessionID")) return;
  // Thrown inside the game's dispatch, this comes back as an uncaught error.
  if (errand.msg == Message::CreateGuest && owesGuest()) complain("A new guest has replaced the old one");
  // A session for a named account clears the debt, and one for a guest makes that guest the one to
  // keep. Replies without a session leave it as it was.
  _guest = reply["fGuest"].boolean() ? reply["username"].text() : std::nullopt;
}

bool World::owesGuest() {
  // A guest whose registration went through has the new name, even if the answer was lost.
  return _guest && backend.hasAccount(*_guest);
}

void World::checkGuestIsStored() {
  if (owesGuest() && KeyValueStore("usr").get("username").text() != _guest) {
    complain("The guest's account is no longer stored");
  }
}

void World::checkGuestComesBack() {
  // Copied, because replies during the restart may change `_guest`, and the comparison must be
  // with the guest from before.
  const auto guest = _guest;
  // A start that finds the session ended logs the guest in again.
  start();
  while (!InGame::fNow() && TestApp::now() < kTimeToStart) wait(0.5s);
  if (InGame::fNow() && Usr::inst().username == guest) return tally.count("guests seen back");
  complain(fmt::format("The account of {} is lost", guest.value_or("")));
}

}  // namespace purr::test
