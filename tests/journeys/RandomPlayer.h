#pragma once

#include "journeys/Player.h"

namespace purr::test {

/// Plays by whim on a moody network. All that it does follows from its seed.
class RandomPlayer final : public Player {
 public:
  RandomPlayer(World& world, std::uint64_t seed);

  /// Plays spell after spell until the world is that old. Each ends in calm, with the game at rest.
  void play(Seconds time);

 private:
  /// The shares of requests that are slow and that go wrong.
  struct Weather {
    double slow = 0;
    double failing = 0;
  };

  [[nodiscard]] Fate fateOf(const Errand& errand);
  void followWhim();

  void playOn();
  void buyCard();
  void pressAnything();
  void visitStore();
  void visitBank();
  void collectAchievement();
  void changeAccount();
  void tapBlindly();
  void rubBlindly();
  void useTwoFingers();
  void typeBlindly();
  void lookAway();
  void drawFrame();
  void restart();

  void changeFortunes();
  void tapOneOf(const std::vector<DisplayObject*>& targets);
  [[nodiscard]] bool odds(double share) { return dice().real() < share; }
  [[nodiscard]] Point anywhere();
  /// The middle of a button, or anywhere when there is none.
  [[nodiscard]] Point somewhereTempting();

  template <class List>
  [[nodiscard]] auto oneOf(const List& list) {
    return list.at(dice().integer(0, static_cast<int>(list.size())));
  }

  Weather _weather;
  std::vector<std::string> _names{kName};
};

}  // namespace purr::test
