/*
 * Tracks the player's level and holds level-up rewards back as debts until a dialog collects them
 * in one sum. Rewards are held only while the registered level bar is alive.
 */
#include "game/data/Level.h"

#include <algorithm>

#include "platform/core/Context.h"

namespace purr::game {

Level& Level::inst() {
  return appState<Level>();
}

void Level::loadFromObject(const Json& object) {
  _level = object["level"].integer();
  _levelReached = std::max(_levelReached, _level);
  if (object.has("percentLevel")) _percentNext = object["percentLevel"].number();
  // A reward that no dialog is going to pay stays in the balance.
  if (_levelBar.alive() && _level > _levelAnnounced) {
    for (const Json& reward : object["rewards"].elements()) {
      // `Coin::setTotal` leaves out only debts that are already open, so a total that includes
      // these rewards has to be set after this.
      _mplevel_reward[reward["level"].integer()] = make<CoinDebt>(reward["coin"].number());
    }
  }
  change.emit();
}

void Level::holdRewardsFor(Lifetime levelBar) {
  _levelBar = std::move(levelBar);
  _levelAnnounced = _levelReached = _level;
}

Ref<CoinDebt> Level::getAllCoinFromLevelups() {
  auto sum = make<CoinDebt>(0);
  // Absorbing moves the amounts without paying them: 100 and 250 become one debt of 350. With no
  // rewards the sum is 0.
  for (const auto& [level, reward] : std::exchange(_mplevel_reward, {})) sum->absorb(*reward);
  _levelAnnounced = _levelReached;
  return sum;
}

void Level::clear() {
  _level = _levelReached = _levelAnnounced = 0;
  _percentNext = 0;
  // A dropped debt pays unless `Coin::cancelDebts` came first.
  _mplevel_reward.clear();
}

}  // namespace purr::game
