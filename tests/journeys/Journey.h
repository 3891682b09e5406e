#pragma once

#include "journeys/Player.h"

namespace purr::test {

/// A new guest's way through every screen of the game, always the same.
class Journey final : public Player {
 public:
  explicit Journey(World& world);

  /// Goes all the way.
  void travel();
  /// Goes until `stop` holds, which is asked between moves. False when the journey ended first.
  [[nodiscard]] bool travelUntil(const std::function<bool()>& stop);
  /// From wherever the game stands, gets back into it and checks the balance, before and after a card.
  void recover();

 private:
  void winBigAndLevelUp();
  void playBonusAcrossRestart();
  void collectAchievement();
  void collectBank();
  void visitStore();
  void runOutOfCoins();
  void registerAndLogOut();
  void resetPasswordAndLogIn();
  void playTournament();

  void buyCard(const Cats& cats, const std::vector<BonusChoices>& bonusSteps = {});
  void tapNamed(std::string_view name);
  void expect(std::string_view what, const std::function<bool()>& done);
};

}  // namespace purr::test
