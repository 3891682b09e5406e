/*
 * Checks the game's economy from three sides: the long-run return of random cards, the quick first
 * level, and the sums of a client that knows only the wire. The first test works on a dealer and
 * cards directly, with no server; the other two play through the fixture's player and server. The
 * last reads the pay table once from GameInfo and then checks a long row of replies against it.
 */
#include <fmt/core.h>

#include <cmath>
#include <map>

#include "Player.h"

namespace purr::test {
namespace {

using EconomyTest = ServerTest;
using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(Economy, ALongRunReturnsAboutNinetyFivePercentWithFrequentHighlights) {
  constexpr int kCards = 300'000;
  constexpr Coins kBet = 300;
  server::RandomDealer dealer(1);
  double won = 0;
  double bonuses = 0;
  double bigWins = 0;
  for (int dealt = 0; dealt < kCards; ++dealt) {
    server::Card card{.price = kBet, .cats = dealer.dealCats(), .bonusSteps = {}};
    for (std::size_t space = 0; space < card.cats.size(); ++space) {
      auto& steps = card.bonusSteps[space];
      // Picks the first choice of step after step until the bonus is won; the number of steps so
      // far tells the dealer which one to deal.
      while (card.cats[space] == Cat::Galactic && !card.bonusWon(space)) {
        steps.push_back({.choices = dealer.dealBonusStep(steps.size(), kBet), .pick = 0});
      }
    }
    const Coins total = card.total().value_or(0);
    won += static_cast<double>(total);
    bonuses += card.count(Cat::Galactic) > 0 ? 1 : 0;
    bigWins += total > 8 * kBet ? 1 : 0;
  }
  const double returned = won / kBet / kCards;
  fmt::print("{:.1f} % returned, a bonus every {:.1f} cards, a big win every {:.1f}\n", 100 * returned,
             kCards / bonuses, kCards / bigWins);
  EXPECT_NEAR(returned, 0.95, 0.02);
  // With 300,000 cards this allows 15,000 to 30,000 bonuses; none at all would divide to infinity
  // and fail as well.
  EXPECT_THAT(kCards / bonuses, AllOf(Ge(10), Le(20)));
  EXPECT_THAT(kCards / bigWins, AllOf(Ge(10), Le(20)));
}

TEST_F(EconomyTest, FiveLosingCardsAtTheLowestBetStillBringALevelAndAnAchievement) {
  for (int card = 0; card < 5; ++card) {
    server.deal({});
    player.play(100);
  }
  EXPECT_EQ(server.player().level, 2);
  EXPECT_FALSE(player.send(Message::CollectCheevo, {{"cheevo", 4}}).has("error"));
}

TEST_F(EconomyTest, TheCoinsCreditedAreWhatAClientWorksOutFromTheWire) {
  const Json info = player.send(Message::GameInfo);
  // The 300 bets, from 100 to 3987, add up to 613,050, so this balance cannot run out even if all
  // of them lose.
  double balance = 10'000'000;
  server.setCoins(10'000'000);
  for (int bet = 100; bet < 4000; bet += 13) {
    const Json card = player.buy(bet)["card"];
    std::map<int, std::vector<double>> rewardsByCat;
    for (int space = 0; space < info["cCatSlots"].integer(); ++space) {
      const int cat = card["cats"].at(space).integer();
      const double pay = info["cats"].at(cat)["percentPay"].number();
      const double factor = space == 0 ? info["multiplierMiddle"].number() : 1;
      // A bonus is doubled as it stands, whereas a cat's pay is rounded up after the doubling and
      // before the tripling.
      rewardsByCat[cat].push_back(static_cast<Cat>(cat) == Cat::Galactic
                                      ? player.playBonus(space) * factor
                                      : std::ceil(card["price"].number() * pay * factor));
    }
    double total = 0;
    for (const auto& [cat, rewards] : rewardsByCat) {
      const int factor = std::ssize(rewards) >= info["multiplierMatch"].integer() ? 3 : 1;
      for (const double reward : rewards) total += reward * factor;
    }

    const Json reply = player.collect();
    balance += total - bet;
    for (const Json& reward : reply["rewards"].elements()) balance += reward["coin"].number();
    // Asserted, because the balance is carried from card to card and one difference would make the
    // later ones fail too.
    ASSERT_EQ(reply["coinWon"].number(), total) << card.dump();
    ASSERT_EQ(reply["coin"].number(), balance);
  }
}

}  // namespace
}  // namespace purr::test
