/*
 * Keeps the balance and a weak list of the debts that are still to join it, so that a total of 500
 * with 120 owed shows as 380 until the debt pays.
 */
#include "game/data/Coin.h"

#include "game/helpers/DisplayH.h"
#include "platform/core/Context.h"

namespace purr::game {

Coin& Coin::inst() {
  return appState<Coin>();
}

void Coin::update(double value, bool fAccumulative) {
  _value = fAccumulative ? _value + value : value;
  change.emit();
}

void Coin::cancelDebts() {
  // Emptying the list takes the debts out of `owed`; clearing each creditor makes their later
  // disposal pay nothing.
  for (const auto& debt : std::exchange(_debts, {})) {
    if (debt) debt->_creditor = {};
  }
}

std::string Coin::getString() const {
  return DisplayH::formatInteger(_value);
}

double Coin::owed() const {
  double sum = 0;
  for (const auto& debt : _debts) {
    if (debt) sum += debt->coin();
  }
  return sum;
}

}  // namespace purr::game
