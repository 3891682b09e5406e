/*
 * Taps its way through the running game and checks how the bet is chosen, shown and sent, after a
 * first test that asks defaultBet() alone. Coins given to `backend` before enterGame() set the
 * balance to start with, while Coin::inst().update() changes it in the middle of play. The arrows
 * are numbered by digit from the right, starting at 0, so up2 adds 100 and up3 adds 1,000.
 */
#include <fmt/core.h>

#include "game/data/Coin.h"
#include "game/helpers/PromptMan.h"
#include "game/view/SpriteNumberFlipper.h"
#include "game/view/dlg/DlgOutOfCoins.h"
#include "game/view/hud/SpritePriceSelector.h"
#include "game/view/hud/SpriteUI.h"
#include "platform/core/Numbers.h"
#include "support/game/GameTest.h"

namespace purr::game {
namespace {

using test::Message;

class SpritePriceSelectorTest : public test::GameTest {
 protected:
  static std::string bet() { return texts(&named("bet")).at(0); }
  // Searches only beneath the named object, so an arrow at another button does not count.
  static bool fArrowAt(std::string_view name) {
    return findNamed(PromptMan::kNameArrow, &named(name)) != nullptr;
  }
};

TEST(DefaultBet, IsATenthOfTheBalanceBetweenOneAndThreeHundred) {
  // Halves round up: 1005 gives 100.5 and so 101, and 2995 gives 299.5, which just reaches the cap
  // of 300.
  for (const auto& [balance, bet] :
       {std::pair{0, 100}, {999, 100}, {1005, 101}, {2345, 235}, {2994, 299}, {2995, 300}, {123456, 300}}) {
    EXPECT_EQ(SpritePriceSelector::defaultBet(balance), bet) << balance;
  }
}

TEST_F(SpritePriceSelectorTest, TheBetFollowsTheBalanceAndTheDigitsStayCentred) {
  backend.setCoins(2345);
  enterGame();
  EXPECT_EQ(bet(), "235");
  app().tapNamed("up3");
  EXPECT_EQ(bet(), "1,235");

  const double middle = get<SpriteNumberFlipper>().stageBounds().center().x;
  // The order matters, since each balance meets the bet that the one before it left. The 1,235
  // becomes 1,200 at 9,999, is cut to a balance of 1,150 and then 450, and rises to 1,000 at five
  // million. Below 100, and for NaN, the smallest bet stays on show.
  const std::initializer_list<std::pair<double, std::string>> steps{
      {9999, "1,200"},      {10'000, "1,200"}, {1150, "1,150"}, {450, "450"},
      {5'000'000, "1,000"}, {50, "100"},       {kNaN, "100"},   {-7, "100"}};
  for (const auto& [balance, shown] : steps) {
    Coin::inst().update(balance);
    EXPECT_EQ(bet(), shown) << balance;
    EXPECT_NEAR(get<SpriteNumberFlipper>().stageBounds().center().x, middle, 0.01) << balance;
  }
}

TEST_F(SpritePriceSelectorTest, AMillionairesBetStaysTheBetTheyChose) {
  backend.setCoins(900'000);
  enterGame();
  for (int press = 0; press < 15; ++press) app().tapNamed("up4");
  // Fifteen presses added 150,000 to the default of 300; three steps down by 100 take that 300 off
  // again.
  app().tapNamed("down2");
  app().tapNamed("down2");
  app().tapNamed("down2");
  ASSERT_EQ(bet(), "150,000");
  Coin::inst().update(1'000'500);
  EXPECT_EQ(bet(), "150,000");
  app().tapNamed("buy");
  run(0.5s);
  EXPECT_EQ(backend.lastBody(Message::BuyCard)["price"].number(), 150'000);
}

TEST_F(SpritePriceSelectorTest, ItsArrowsAndBuyCardShowBelowTheTopBarInEveryWindow) {
  for (const auto [wide, high] : test::kWindowSizes) {
    restartIn({wide, high});
    enterGame();
    run(2s);
    const std::string where = fmt::format("{}x{}", wide, high);
    const Rect free = Rect::spanning({0, get<SpriteUI>().getRectCard().y},
                                     {static_cast<double>(wide), static_cast<double>(high)});
    for (const char* name : {"up2", "up3", "down2", "down3", "buy"}) {
      const Rect shown = named(name).stageBounds();
      EXPECT_TRUE(shown.liesWithin(free))
          << where << ": " << name << " from " << shown.y << " to " << shown.bottom() << " below " << free.y;
      EXPECT_TRUE(app().canTap(named(name))) << where << ": " << name;
    }
    app().tapNamed("up3");
    EXPECT_EQ(bet(), "1,300") << where;
  }
}

TEST_F(SpritePriceSelectorTest, TheWholeBalanceCanBeBet) {
  backend.setCoins(250);
  enterGame();
  run(1s);
  EXPECT_TRUE(fArrowAt("buy"));
  // 250 coins start at the smallest bet, 100. Three full steps would make 400, so the bet has to
  // stop at the balance.
  for (int press = 0; press < 3; ++press) app().tapNamed("up2");
  app().tapNamed("buy");
  run(0.5s);
  EXPECT_EQ(backend.coins(), 0);
  EXPECT_FALSE(fArrowAt("buy"));
  run(2s);
  EXPECT_EQ(find<DlgOutOfCoins>(), nullptr) << "it waits until the card has been played";
}

TEST_F(SpritePriceSelectorTest, APlayerWhoBuysAtOnceGetsNoHint) {
  enterGame();
  app().tapNamed("buy");
  run(0.7s);
  EXPECT_FALSE(fArrowAt("buy"));
}

TEST_F(SpritePriceSelectorTest, OutOfCoinsItOffersHelpAndPointsAGuestAtRegister) {
  enterGame();
  Coin::inst().update(99);
  // A second update below the smallest bet, and the tap on buy after it, must not stack up further
  // dialogs.
  Coin::inst().update(50);
  app().tapNamed("buy");
  run(1.5s);
  EXPECT_EQ(backend.count(Message::BuyCard), 0);
  EXPECT_EQ(findAll<DlgOutOfCoins>().size(), 1U);
  EXPECT_TRUE(test::TestApp::canTap(withText("GET MORE!")));
  EXPECT_TRUE(fArrowAt("register"));

  // Exactly the smallest bet is enough to play again.
  Coin::inst().update(100);
  run(0.5s);
  EXPECT_EQ(find<DlgOutOfCoins>(), nullptr);
  EXPECT_FALSE(fArrowAt("register"));
  app().tapNamed("buy");
  EXPECT_EQ(backend.count(Message::BuyCard), 1);
}

}  // namespace
}  // namespace purr::game
