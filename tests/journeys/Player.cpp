/*
 * Plays the game step by step through touches and keys. A step looks at what Offers finds, acts on
 * the first thing that fits and lets game time pass, during which the world runs its checks.
 * Repeating such steps until a goal holds is how longer stretches are played, and settling is one
 * such goal. Where the player cannot get on, an exception from complain ends the play; a false
 * result leaves the decision to the caller.
 */
#include "journeys/Player.h"

#include <fmt/format.h>

#include "game/helpers/InGame.h"
#include "game/view/SpriteCard.h"
#include "game/view/dlg/DlgOutOfCoins.h"
#include "game/view/dlgFlash/DlgFlashUserInput.h"
#include "journeys/Offers.h"
#include "platform/native/TextInput.h"

namespace purr::test {

using namespace game;

namespace {

constexpr Seconds kGlance = 0.4s;
constexpr Seconds kBetweenMoves = 0.1s;
constexpr Seconds kLongestWait = 12s;
/// Enough for a whole tournament of bonus games.
constexpr Seconds kLongestPlay = 600s;
/// Longer than any pause between a card and the dialogs that it brings.
constexpr Seconds kRest = 2s;

}  // namespace

Player::Player(World& world, std::uint64_t seed) : _world(world), _dice(seed) {
  world.backend.addUser(kName, kPassword);
}

void Player::advance() {
  if (_world.app().exited()) return _world.start();
  if (tryPress("BACK")) return;
  // Tried before the dialog is closed, since the front dialog may itself hold the covers. The
  // upper bound of integer() is left out, so size() keeps the index in range.
  if (const auto covers = Offers::covers(); !covers.empty()) {
    return scratch(*covers.at(_dice.integer(0, static_cast<int>(covers.size()))));
  }
  if (Offers::dialog()) {
    if (tryLeaveDialog()) return;
  } else if (InGame::fNow()) {
    if (tryPress("COLLECT")) return;
  } else if (_world.network.idle() && tryPress("buttonLogin")) {
    submitForm(kName, passwordOf(kName));
  }
  _world.wait(kGlance);
}

bool Player::tryLeaveDialog() {
  return tryPress("buttonClose") || tryPress("Okay");
}

void Player::playUntil(std::string_view what, const std::function<bool()>& done) {
  const Seconds deadline = _world.elapsed() + kLongestPlay;
  while (!done()) {
    if (_world.elapsed() > deadline) complain(fmt::format("Stuck on the way to {}", what));
    advance();
  }
}

bool Player::atRest() const {
  // DlgOutOfCoins stands in for the "buy" button, but counts only while Offers::dialog() reports
  // nothing in front.
  return InGame::fNow() && _world.network.idle() && !Offers::dialog() && !find<SpriteCard>() &&
         (find<DlgOutOfCoins>() || Offers::button("buy"));
}

void Player::settle() {
  Seconds lastStir = _world.elapsed();
  playUntil("the bet selector", [&] {
    // Any stir starts the count again, so the rest must be unbroken: at 0.4 s a glance, about five
    // quiet looks in a row.
    if (!atRest()) lastStir = _world.elapsed();
    return _world.elapsed() - lastStir >= kRest;
  });
  _world.checkBalance();
}

bool Player::tryPress(std::string_view label) {
  const Pressable* button = Offers::button(label);
  if (button) tap(*button);
  return button != nullptr;
}

void Player::press(std::string_view label) {
  if (!idleUntil([label] { return Offers::button(label) != nullptr; })) {
    complain(fmt::format("There is no \"{}\" to press", label));
  }
  tryPress(label);
}

bool Player::idleUntil(const std::function<bool()>& done) {
  const Seconds deadline = _world.elapsed() + kLongestWait;
  while (!done()) {
    if (_world.elapsed() > deadline) return false;
    _world.wait(kGlance);
  }
  return true;
}

void Player::tap(const DisplayObject& target) {
  _world.app().tap(target);
  finishMove();
}

void Player::scratch(const ScratchImage& cover) {
  constexpr int kRows = 6;
  const Rect area =
      cover.stageTransform().map(Rect{0, 0, cover.getWidthTrue(), cover.getHeightTrue()}).grown(-2, -2);
  // From the middle, the finger runs seven lines, there and back in turn. On an area 60 high they
  // lie 10 apart, at 0, 10 and so on to 60, which makes 15 points in one stroke.
  std::vector<Point> path{area.center()};
  for (int row = 0; row <= kRows; ++row) {
    const double y = area.y + area.height * row / kRows;
    path.push_back({row % 2 == 0 ? area.x : area.right(), y});
    path.push_back({row % 2 == 0 ? area.right() : area.x, y});
  }
  _world.app().stroke(path);
  finishMove();
}

bool Player::submitForm(const std::string& username, const std::string& password) {
  if (!idleUntil([] { return Offers::dialog() != nullptr; })) return false;
  auto* form = dynamic_cast<DlgFlashUserInput*>(Offers::dialog());
  if (!form) return false;

  // The form may close while it is being filled in. The weak reference then turns null, and
  // neither the search for a field nor the final press touches the dead form.
  const Weak<DisplayObject> open = *form;
  const std::map<std::string, std::string> entries{
      {"textUser", username}, {"textPass", password}, {"textEmail", username + "@example.com"}};
  for (const auto& [field, text] : entries) {
    const DisplayObject* input = open ? findNamed(field, form) : nullptr;
    if (!input || !TestApp::canTap(*input)) continue;
    _world.app().tap(*input);
    _world.app().press(Key::SelectAll);
    _world.app().type(text);
  }
  return open && tryPress("buttonRegister");
}

std::string Player::passwordOf(const std::string& username) const {
  // The line break after the name keeps "cat1" from matching a mail to "cat10". The loop runs on
  // after a match, so the last mail in the outbox decides.
  const std::string lead = fmt::format("Username: {}\nNew password: ", username);
  std::string password = kPassword;
  for (const std::string& mail : _world.backend.outbox()) {
    const std::size_t at = mail.find(lead);
    if (at == std::string::npos) continue;
    password = mail.substr(at + lead.size());
    password.resize(password.find('\n'));
  }
  return password;
}

void Player::finishMove() {
  ++_moves;
  _world.wait(kBetweenMoves);
}

}  // namespace purr::test
