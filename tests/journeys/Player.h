#pragma once

#include "game/scratch/ScratchImage.h"
#include "journeys/World.h"
#include "platform/core/Random.h"

namespace purr::test {

/// Someone who knows the game, and plays it with real touches from wherever it stands.
class Player : protected StageSearch {
 public:
  /// An account that exists from the start.
  static constexpr const char* kName = "tom";
  static constexpr const char* kPassword = "whiskers";

  explicit Player(World& world, std::uint64_t seed = 1);

  /// Makes the next move towards the bet selector: closes a dialog, logs in, scratches, collects or waits.
  void advance();
  /// Advances until `done` holds. Throws, naming `what`, when the game is stuck.
  void playUntil(std::string_view what, const std::function<bool()>& done);
  /// Advances until the game is at rest at the bet selector, and has the world check the balance.
  void settle();

  /// Presses the button of that name or text if it is on offer.
  bool tryPress(std::string_view label);
  /// Waits for that button, and presses it.
  void press(std::string_view label);
  /// Waits, touching nothing, until `done` holds. False when that takes too long.
  bool idleUntil(const std::function<bool()>& done);
  void tap(const DisplayObject& target);
  void scratch(const game::ScratchImage& cover);
  /// Waits for a form, fills in the fields that it has and submits it. False when none comes.
  bool submitForm(const std::string& username, const std::string& password);
  /// The password of an account that this player made, which a reset may have changed.
  [[nodiscard]] std::string passwordOf(const std::string& username) const;

  /// The taps and strokes so far.
  [[nodiscard]] int moves() const { return _moves; }

 protected:
  World& world() { return _world; }
  Random& dice() { return _dice; }

 private:
  [[nodiscard]] bool atRest() const;
  bool tryLeaveDialog();
  void finishMove();

  World& _world;
  Random _dice;
  int _moves = 0;
};

}  // namespace purr::test
