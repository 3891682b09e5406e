/*
 * Works out what the bank holds from two times: the last collection, which the server gives, and a
 * current time that each tick of the global timer moves on by a second. Their difference, capped
 * at the hours the bank can fill, becomes whole seconds, and these times the level's rate make the
 * coins. Collecting changes no field here: the collection time moves only when `loadUserData`
 * brings a new one.
 */
#include "game/data/Bank.h"

#include <algorithm>

#include "game/data/Coin.h"
#include "game/helpers/TimerGlobalSeconds.h"
#include "game/messaging/SreqBankCollect.h"

namespace purr::game {
namespace {

/// What a bank that was never collected has filled for, whatever its cap.
constexpr double kDtickFirstFill = TimeLeft::dtickDay;
/// The balance from which the store points at the first upgrade.
constexpr double kCoinUpgradePrompt = 2000;

}  // namespace

Bank::Bank() {
  TimerGlobalSeconds::addEventListener(*this, [this] { _dtickCurrent += TimeLeft::dtickSecond; });
}

Bank& Bank::inst() {
  return appState<Bank>();
}

void Bank::loadBasicData(const Json& object) {
  _maxHoursInvest = object["maxHoursInvest"].integer();
  _coinPerSecondBase = object["coinPerSecond"].number();
  _hoursCanCollectCoins = object["hoursCanCollectCoins"].integer();
  _maxLevelBank = object["maxLevelBank"].integer();
}

void Bank::loadUserData(const Json& object) {
  if (object.has("dtickCollected")) {
    const double dtickCollected = object["dtickCollected"].number();
    // Only a new collection time makes the running count-up wrong; the same time again leaves it
    // with its holders.
    if (std::exchange(_dtickCollected, dtickCollected) != dtickCollected) dropCountUp();
  }
  if (object.has("dtickCurrent")) _dtickCurrent = object["dtickCurrent"].number();
  if (object.has("levelBank")) _levelBank = object["levelBank"].integer();
}

// `callbackCoin` must be callable, as it is called unchecked; `onFailure` may be empty.
void Bank::collect(const Lifetime& owner, std::function<void(Ref<CoinDebt>)> callbackCoin,
                   Callback onFailure) {
  SreqBankCollect().send(
      owner,
      [callbackCoin = std::move(callbackCoin)](const SretvalBankCollect& answer) {
        callbackCoin(answer.coinCollected);
      },
      [onFailure = std::move(onFailure)](Failure) {
        if (onFailure) onFailure();
      });
}

double Bank::coinPerSecond() const {
  // A level beyond the table earns what its last row does.
  const Kbankupgrade* row = Kbankupgrade::fromLevel(std::min(_levelBank, Kbankupgrade::rg.back().level));
  // Level 0 has no row and earns the base rate; level 9 is read as level 5, so a base of 0.5 gives
  // 16 a second.
  return _coinPerSecondBase * (row ? row->multiplier : 1);
}

double Bank::coinPerMinute() const {
  return coinPerSecond() * (TimeLeft::dtickMinute / TimeLeft::dtickSecond);
}

bool Bank::fCanCollect() const {
  return secondsFilled() * TimeLeft::dtickSecond >= dtickWait();
}

double Bank::getDtickUntilCollect() const {
  return fCanCollect() ? 0 : dtickWait() - dtickElapsed();
}

// While the bank fills, all callers share one count-up. Once it is full, that one is destroyed and
// each call makes a new object that stands at the cap.
Ref<TimeLeft> Bank::getTimeLeftLastCollect() {
  if (fMaxed()) {
    dropCountUp();
    return make<TimeLeft>(dtickMax());
  }
  if (!_countUp) {
    _countUp = make<TimeLeft>(std::max(0.0, dtickElapsed()), true);
    _countUp->stepBackward();
  }
  return _countUp;
}

const Kbankupgrade* Bank::getUpgrade() const {
  return _levelBank < Kbankupgrade::rg.back().level ? Kbankupgrade::fromLevel(_levelBank + 1) : nullptr;
}

bool Bank::fShouldShowUpgradePrompt() const {
  return _levelBank == 0 && Coin::inst().value() >= kCoinUpgradePrompt;
}

double Bank::secondsFilled() const {
  // A first collection counts as a full day, 86,400 seconds, even if the cap is lower.
  const double dtickFilled = fFirstCollect() ? kDtickFirstFill : std::min(dtickElapsed(), dtickMax());
  // Our copy of the clock may lag behind the collection time.
  return dtickFilled > 0 ? roundHalfUp(dtickFilled / TimeLeft::dtickSecond) : 0;
}

void Bank::dropCountUp() {
  if (const auto countUp = std::exchange(_countUp, nullptr)) countUp->destroy();
}

}  // namespace purr::game
