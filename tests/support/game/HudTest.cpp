/*
 * Plays a chosen card from purchase to Collect, and compares the balance in the model and on the
 * HUD with the server's.
 */
#include "support/game/HudTest.h"

#include "game/data/Coin.h"
#include "game/helpers/DisplayH.h"
#include "platform/display/TextField.h"

namespace purr::test {

using namespace game;

void HudTest::enterHud() {
  enterGame();
  run(3s);
}

void HudTest::playCard(const Cats& cats) {
  // Queued before the purchase, or the card would be dealt by chance.
  backend.deal(cats);
  buyCard();
  finishCard();
  collect();
}

std::string HudTest::balanceShown() {
  return dynamic_cast<TextField&>(named("balance")).text();
}

void HudTest::expectServersBalance() {
  run(1s);
  const auto coins = static_cast<double>(backend.coins());
  EXPECT_EQ(Coin::inst().value(), coins);
  EXPECT_EQ(balanceShown(), DisplayH::formatInteger(coins));
}

}  // namespace purr::test
