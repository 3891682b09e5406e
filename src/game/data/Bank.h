#pragma once

#include "game/data/CoinDebt.h"
#include "game/data/Kbankupgrade.h"
#include "game/helpers/TimeLeft.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace purr::game {

/// The store of coins that fills by itself. It runs a copy of the server's clock; times are milliseconds.
class Bank final : public Owner {
 public:
  Bank();
  [[nodiscard]] static Bank& inst();

  /// The rules of the bank.
  void loadBasicData(const Json& object);
  /// This player's times and level, each only where given.
  void loadUserData(const Json& object);

  /// Empties the bank at the server, and hands over the collected coins for a dialog to pay out.
  void collect(const Lifetime& owner, std::function<void(Ref<CoinDebt>)> callbackCoin,
               Callback onFailure = {});

  [[nodiscard]] double coinPerSecond() const;
  [[nodiscard]] double coinPerMinute() const;
  /// The coins in the bank now.
  [[nodiscard]] double getCoin() const { return roundHalfUp(secondsFilled() * coinPerSecond()); }
  [[nodiscard]] bool fCanCollect() const;
  [[nodiscard]] bool fMaxed() const { return dtickElapsed() > dtickMax(); }
  [[nodiscard]] bool fFirstCollect() const { return _dtickCollected == 0; }
  [[nodiscard]] double getDtickUntilCollect() const;
  /// The time since the last collection, which counts up unless the bank is full.
  [[nodiscard]] Ref<TimeLeft> getTimeLeftLastCollect();
  /// The next level; null at the highest.
  [[nodiscard]] const Kbankupgrade* getUpgrade() const;
  [[nodiscard]] bool fShouldShowUpgradePrompt() const;

  [[nodiscard]] int maxHoursInvest() const { return _maxHoursInvest; }
  [[nodiscard]] int hoursCanCollectCoins() const { return _hoursCanCollectCoins; }
  [[nodiscard]] int maxLevelBank() const { return _maxLevelBank; }
  [[nodiscard]] int levelBank() const { return _levelBank; }
  [[nodiscard]] double dtickCollected() const { return _dtickCollected; }
  [[nodiscard]] double dtickCurrent() const { return _dtickCurrent; }

 private:
  [[nodiscard]] double dtickElapsed() const { return _dtickCurrent - _dtickCollected; }
  [[nodiscard]] double dtickMax() const { return _maxHoursInvest * TimeLeft::dtickHour; }
  [[nodiscard]] double dtickWait() const { return _hoursCanCollectCoins * TimeLeft::dtickHour; }
  [[nodiscard]] double secondsFilled() const;
  void dropCountUp();

  int _maxHoursInvest = 0;
  double _coinPerSecondBase = kNaN;
  int _hoursCanCollectCoins = 0;
  int _maxLevelBank = static_cast<int>(Kbankupgrade::rg.size());
  double _dtickCollected = 0;
  double _dtickCurrent = 0;
  int _levelBank = 0;
  Ref<TimeLeft> _countUp;
};

}  // namespace purr::game
