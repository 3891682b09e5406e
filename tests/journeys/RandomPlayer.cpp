/*
 * Drives the game by weighted chance while the network misbehaves. Play goes in spells: a weather
 * is drawn, whims follow one another until the spell is over, then the weather clears and the game
 * must settle with the right balance. Meanwhile the network asks for the fate of each request,
 * which depends on the weather of that moment. Whims and fates draw from the same dice, so an
 * added or dropped draw changes all that follows for a given seed.
 */
#include "journeys/RandomPlayer.h"

#include <array>

#include "game/helpers/InGame.h"
#include "game/view/SpriteCheevo.h"
#include "game/view/dlg/store/StoreCard.h"
#include "journeys/Offers.h"
#include "support/game/WindowSizes.h"

namespace purr::test {

using namespace game;

namespace {

constexpr std::array<Coins, 6> kFortunes{0, 250, 4'000, 60'000, 900'000, 40'000'000};
// Among these are quotes, backslashes and format marks, letters beyond ASCII, control characters,
// and bytes that are not valid UTF-8.
constexpr std::array kTexts{
    "tom",   "Whiskers",   " ",
    "a@b",   "\"}{\\%s{}", "Größe €",
    "🐈\n\t", "\xff\xc3",   "a very long line that goes on well past the end of any field that the game has"};
constexpr int kSecondFinger = 1;

}  // namespace

RandomPlayer::RandomPlayer(World& world, std::uint64_t seed) : Player(world, seed) {
  // The hook holds `this`, so the network must carry no request once the player is gone.
  world.network.decide = [this](const Errand& errand) { return fateOf(errand); };
  // One throw sets both flags, so they are on together in a fifth of the runs, or off together.
  world.config.debug.fEnabled = world.config.debug.fTourneyButton = odds(0.2);
}

void RandomPlayer::play(Seconds time) {
  constexpr std::array kWeathers{Weather{0, 0}, Weather{0.3, 0}, Weather{0.8, 0}, Weather{0.4, 0.03},
                                 Weather{0.6, 0.15}};
  restart();
  // The time is checked between spells only. A spell begun at 599 of 600 seconds still runs its
  // full length, up to 70 seconds, and settles after that.
  while (world().elapsed() < time) {
    _weather = oneOf(kWeathers);
    const Seconds end = world().elapsed() + Seconds(dice().real(15, 70));
    while (world().elapsed() < end) followWhim();

    // With both shares at zero no new request is delayed or lost, so a game that fails to settle
    // now has itself to blame. Requests already under way keep the fate they were given.
    _weather = {};
    if (world().owesGuest() && !InGame::fNow() && odds(0.7)) world().checkGuestComesBack();
    settle();
  }
}

Fate RandomPlayer::fateOf(const Errand& errand) {
  // A start takes dozens of assets, and would never end if each were as unlucky as a game request.
  const double exposure = errand.msg ? 1 : 0.03;
  Fate fate;
  // The two ways are drawn apart, so one request may be slow in both. In the worst weather a game
  // request is slow on a given way with odds of 0.6 and goes wrong with 0.15; for an asset that is
  // 0.018 and 0.0045.
  if (odds(_weather.slow * exposure)) fate.wayThere = Seconds(dice().real(0, 1.5));
  if (odds(_weather.slow * exposure)) fate.wayBack = Seconds(dice().real(0, 4));
  if (odds(_weather.failing * exposure)) {
    fate.mishap =
        oneOf(std::array{Mishap::RequestLost, Mishap::AnswerLost, Mishap::Refused, Mishap::BackendFault});
    // The game is right to forget a guest whom the server itself turns away.
    if (errand.msg == Message::Authenticate && fate.mishap == Mishap::Refused)
      fate.mishap = Mishap::AnswerLost;
    world().tally.count(errand.msg ? "requests failed" : "downloads failed");
  }
  return fate;
}

void RandomPlayer::followWhim() {
  struct Whim {
    double weight;
    void (RandomPlayer::*act)();
  };
  // The weights are percentages.
  static constexpr std::array kWhims{
      Whim{55.9, &RandomPlayer::playOn},          Whim{9, &RandomPlayer::pressAnything},
      Whim{1, &RandomPlayer::visitStore},         Whim{1, &RandomPlayer::visitBank},
      Whim{3, &RandomPlayer::collectAchievement}, Whim{0.5, &RandomPlayer::changeAccount},
      Whim{12, &RandomPlayer::tapBlindly},        Whim{6, &RandomPlayer::rubBlindly},
      Whim{6, &RandomPlayer::useTwoFingers},      Whim{4, &RandomPlayer::typeBlindly},
      Whim{1, &RandomPlayer::lookAway},           Whim{0.4, &RandomPlayer::drawFrame},
      Whim{0.2, &RandomPlayer::restart}};
  if (world().app().exited()) return restart();

  // The lot is paid down by each weight in turn, and the whim that takes it below zero is chosen.
  // A lot of 60 leaves 4.1 after playOn and falls to -4.9 at pressAnything. The weights must add
  // up to 100: with less, some turns would pass without a whim, and with more, the last ones would
  // be cut short.
  double lot = dice().real(0, 100);
  for (const Whim& whim : kWhims) {
    lot -= whim.weight;
    if (lot >= 0) continue;
    (this->*whim.act)();
    break;
  }
  // Many whims let no time pass themselves. This wait moves the clock on, without which a spell
  // would not end, and has the world check what the whim did.
  world().wait(Seconds(dice().real(0, 0.25)));
}

void RandomPlayer::playOn() {
  if (Offers::button("buy")) return buyCard();
  // While a guest is owed, changeAccount holds back as well, so a turn here goes on to an account
  // form with odds of only 0.3 * 0.25, or 7.5 percent.
  if (Offers::button("buttonLogin")) return world().owesGuest() && odds(0.7) ? restart() : changeAccount();
  advance();
}

void RandomPlayer::buyCard() {
  using enum Cat;
  static const std::array kLuckyCards{Cats{Galactic, Tabby}, Cats{Empty, Galactic, Cool, Galactic},
                                      Cats{Golden, Fire, Fire, Fire}, Cats{Rainbow, Galactic}, Cats{}};
  for (int turns = dice().integer(0, 4); turns > 0; --turns) {
    std::vector<DisplayObject*> arrows;
    for (Pressable* button : Offers::buttons()) {
      // Thrown anew for each button, so an "up" arrow is kept with odds of 0.7 and a "down" arrow
      // with 0.3. The list may come out empty, and then the turn does nothing.
      if (button->name().starts_with(odds(0.7) ? "up" : "down")) arrows.push_back(button);
    }
    tapOneOf(arrows);
  }
  // Must come before the press, so that the server has the cards ready when the purchase reaches
  // it.
  if (odds(0.25)) world().backend.deal(oneOf(kLuckyCards));
  tryPress("buy");
}

void RandomPlayer::pressAnything() {
  const auto buttons = Offers::buttons();
  tapOneOf({buttons.begin(), buttons.end()});
}

void RandomPlayer::visitStore() {
  if (!tryPress("plus")) return;
  if (DisplayObject* tab = findNamed(oneOf(std::array{"MORE COINS!", "FREE COINS!", "UPGRADES"})))
    tapOneOf({tab});
  const auto cards = findAll<StoreCard>();
  tapOneOf({cards.begin(), cards.end()});
  tryPress("YES");
}

void RandomPlayer::visitBank() {
  if (tryPress("buttonBank")) tryPress("COLLECT");
}

void RandomPlayer::collectAchievement() {
  std::vector<DisplayObject*> reached;
  for (SpriteCheevo* card : findAll<SpriteCheevo>()) {
    // The marker only tells that the achievement can be collected; the tap goes to the card around
    // it.
    if (findNamed("markerCollect", card)) reached.push_back(card);
  }
  tapOneOf(reached);
}

void RandomPlayer::changeAccount() {
  // A guest has the most to lose, so the player is slow to stop being one.
  if (world().owesGuest() && odds(0.75)) return;
  if (odds(0.3) && (tryPress("register") || tryPress("buttonRegister"))) {
    // The first new name is "cat1", as the list starts with one entry. In the other cases the last
    // name is used again, which tries to register a name that may be taken. A name stays listed
    // even if its registration fails, so a later login may use an account that does not exist.
    if (odds(0.8)) _names.push_back("cat" + std::to_string(_names.size()));
    submitForm(_names.back(), kPassword);
    return;
  }
  // When the settings open but offer no "LOG OUT", the code goes on to look for "LOG IN" there.
  if (tryPress("settings") && tryPress("LOG OUT")) return;
  if (!tryPress("LOG IN") && !tryPress("buttonLogin")) return;
  const std::string name = oneOf(_names);
  submitForm(name, odds(0.9) ? passwordOf(name) : "a wrong guess");
}

void RandomPlayer::tapBlindly() {
  const Point point = odds(0.3) ? somewhereTempting() : anywhere();
  for (int taps = dice().integer(1, 4); taps > 0; --taps) world().app().tap(point);
}

void RandomPlayer::rubBlindly() {
  std::vector<Point> path{anywhere()};
  for (int moves = dice().integer(2, 25); moves > 0; --moves) {
    // Nothing holds the path inside the window, so a stroke may wander out of it and back.
    path.push_back(path.back() + Point{dice().real(-90, 90), dice().real(-90, 90)});
  }
  world().app().stroke(path);
  if (odds(0.2)) world().app().wheel(anywhere(), dice().integer(-5, 6));
}

void RandomPlayer::useTwoFingers() {
  // One finger rests, perhaps on a button, while the other goes about its business.
  const Point point = somewhereTempting();
  world().app().app().touch(kSecondFinger, TouchPhase::Began, point);
  (this->*oneOf(
              std::array{&RandomPlayer::pressAnything, &RandomPlayer::rubBlindly, &RandomPlayer::playOn}))();
  // The act in between may have restarted the game. The app is therefore asked for anew, and a
  // fresh one may get the end of a touch that it never saw begin.
  const Point end = odds(0.7) ? point : anywhere();
  world().app().app().touch(kSecondFinger, TouchPhase::Moved, end);
  world().app().app().touch(kSecondFinger, TouchPhase::Ended, end);
}

void RandomPlayer::typeBlindly() {
  for (int keys = dice().integer(1, 8); keys > 0; --keys) {
    if (odds(0.4)) {
      world().app().type(oneOf(kTexts));
    } else {
      // Covers the keys from 0 up to and including Paste, since the upper bound is left out. A key
      // added after Paste would not be drawn.
      const auto key = static_cast<Key>(dice().integer(0, static_cast<int>(Key::Paste) + 1));
      world().app().press({.key = key, .shift = odds(0.3), .control = odds(0.3)});
    }
  }
}

void RandomPlayer::lookAway() {
  world().app().app().hover(anywhere());
  // This finger is not lifted here, so the app goes inactive and comes back with a touch still
  // open.
  world().app().app().touch(kSecondFinger, TouchPhase::Began, somewhereTempting());
  world().app().deactivate();
  world().wait(Seconds(dice().real(0, 3)));
  world().app().activate();
}

void RandomPlayer::drawFrame() {
  std::ignore = world().app().capture();
  world().tally.count("frames drawn");
}

void RandomPlayer::restart() {
  // The game is down while the server and the window change, so the next start finds them already
  // as they will be.
  world().kill();
  changeFortunes();
  // The first is by far the quickest to load, and so the usual one.
  const WindowSize window = odds(0.88) ? kWindowSizes.front() : oneOf(kWindowSizes);
  world().width = window.width;
  world().height = window.height;
  world().start();
}

void RandomPlayer::changeFortunes() {
  LocalBackend& server = world().backend;
  if (odds(0.5)) server.advanceClock(std::chrono::hours(dice().integer(1, 60)));
  if (odds(0.7)) server.setCoins(oneOf(kFortunes));
  if (odds(0.15)) server.enterTournament(dice().integer(1, 4));
}

void RandomPlayer::tapOneOf(const std::vector<DisplayObject*>& targets) {
  if (targets.empty()) return;
  // Goes to the app directly and not through Player::tap, so it adds nothing to moves() and skips
  // the pause after a move.
  const DisplayObject& target = *oneOf(targets);
  // At once, as an impatient player would, whether or not it is ready for a press.
  if (TestApp::canTap(target)) world().app().tap(TestApp::reach(target));
}

Point RandomPlayer::anywhere() {
  // Braces fix the order of the two draws, x before y. As arguments in parentheses they could be
  // drawn in either order, and a seed might replay differently with another compiler.
  return {dice().real(0, world().width), dice().real(0, world().height)};
}

Point RandomPlayer::somewhereTempting() {
  const auto buttons = Offers::buttons();
  return buttons.empty() ? anywhere() : oneOf(buttons)->stageBounds().center();
}

}  // namespace purr::test
