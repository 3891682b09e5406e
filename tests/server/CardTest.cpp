/*
 * Plays cards through the player's calls against a test server whose cards are set beforehand, and
 * checks the pay, the balance and the refusals. A test lays out a card with server.deal, buys it,
 * plays out a bonus if it holds one, and collects; the balance starts at 5000. The bet leaves the
 * balance at the purchase and the winnings reach it at the collecting, with one card in play at a
 * time.
 */
#include "Player.h"

namespace purr::test {
namespace {

using CardTest = ServerTest;
using enum Cat;

TEST_F(CardTest, ACardPaysEachSpaceRoundedUpThenTriplesMatches) {
  struct Case {
    Cats cats;
    double bet;
    double won;
  };
  // The first space counts double, and cats left out are Empty. On a bet of 101 a Tabby pays 6,
  // but 11 in the first space: rounding before doubling would make it 12. Three Tabbies and two
  // Fires then give 3 * (11 + 6 + 6) + 2 * 101 = 271. Five of a kind still only triple.
  const std::vector<Case> cases{
      {{}, 100, 0},
      {{Empty, Tabby, Tabby}, 101, 6 + 6},
      {{Tabby}, 101, 11},  // doubled before it is rounded
      {{Tabby, Tabby, Tabby, Fire, Fire}, 101, 3 * (11 + 6 + 6) + 2 * 101},
      {{Golden, Golden, Golden, Golden, Golden}, 100, 3 * 6 * 1000},
      {{Empty, Galactic, Fire}, 100, 250 + 100},
      {{Galactic, Empty, Galactic, Galactic}, 100, 3 * (500 + 250 + 250)},
  };
  for (const Case& each : cases) {
    server.setCoins(1000);
    server.setLevel(50);
    // Scripts a single bonus step worth 250 for each Galactic, to be used up by the playBonus
    // calls below.
    server.deal(each.cats, std::vector(std::ranges::count(each.cats, Galactic), coinStep(250)));
    EXPECT_EQ(player.buy(each.bet)["coin"].number(), 1000 - each.bet);
    for (int space = 0; space < 5; ++space) {
      if (each.cats.at(space) == Galactic) player.playBonus(space);
    }
    const Json reply = player.collect();
    EXPECT_EQ(reply["coinWon"].number(), each.won);
    EXPECT_EQ(reply["coin"].number(), 1000 - each.bet + each.won);
  }
}

TEST_F(CardTest, BadBetsAndRepeatsChangeNothing) {
  for (const Json& bet :
       {Json(-100), Json(0), Json(99), Json(100.5), Json(5001), Json(1e300), Json("100"), Json()}) {
    EXPECT_TRUE(player.send(Message::BuyCard, {{"price", bet}}).has("error")) << bet.dump();
  }
  EXPECT_THAT(player.collect(), IsRefused("no card"));
  EXPECT_EQ(server.coins(), 5000);

  server.setLevel(50);
  server.deal({Empty, Fire});
  EXPECT_EQ(player.buy(5000)["coin"].number(), 0);
  // Enough for a second card, so the refusal comes from the open card and not from the balance.
  server.setCoins(100);
  EXPECT_THAT(player.buy(100), IsRefused("card in play"));
  player.collect();
  EXPECT_THAT(player.collect(), IsRefused("no card"));
  EXPECT_EQ(server.coins(), 5100);
}

TEST_F(CardTest, ABonusRunsInOrderAndResumesWithOnlyItsPickedSteps) {
  server.deal({Tabby, Empty, Galactic}, {{700, kPlanet, 800}, {900, 950}});
  const Json bought = player.buy(100)["card"];
  EXPECT_EQ(bought.dump(), R"({"cats":[1,0,9,0,0],"price":100})");
  EXPECT_THAT(player.choose(0, 0), IsRefused("no bonus"));
  EXPECT_THAT(player.choose(2, 1), IsRefused("out of order"));
  EXPECT_THAT(player.choose(2, 0, 1), IsRefused("out of order"));

  EXPECT_EQ(player.choose(2, 0).dump(), R"({"cChoice":3})");
  EXPECT_EQ(player.choose(2, 0).dump(), R"({"cChoice":3})");
  EXPECT_EQ(player.enter()["cardCurrent"], bought);
  EXPECT_THAT(player.choose(2, 0, 3), IsRefused("iChoice"));
  // The picked kPlanet is -1 on the wire; as a win it means that the bonus goes on with the next
  // step.
  EXPECT_EQ(player.choose(2, 0, 1).dump(), R"({"rgwon":[700,-1,800],"won":-1})");
  EXPECT_THAT(player.choose(2, 0, 2), IsRefused("out of order"));

  player.choose(2, 1);
  EXPECT_EQ(player.enter()["cardCurrent"]["bonus2"].dump(),
            R"({"iStep0":{"choices":[700,-1,800],"iChoice":1},"won":-1})");
  EXPECT_THAT(player.collect(), IsRefused("bonus"));

  player.choose(2, 1, 1);
  EXPECT_THAT(player.choose(2, 2), IsRefused("already"));
  EXPECT_EQ(player.enter()["cardCurrent"]["bonus2"]["won"].number(), 950);
  EXPECT_EQ(player.collect()["bitCatDiscovered"].integer(), (1 << 1) | (1 << 9));
  EXPECT_FALSE(player.enter().has("cardCurrent"));
}

TEST_F(CardTest, EveryLevelPassedIsPaidAndListedOnce) {
  server.deal({});
  // A level's reward is 250 times its number: 500 for level 2 and 750 for level 3, so the balance
  // ends at 5000 - 3400 + 1250 = 2850.
  const Json reply = player.play(3400);
  EXPECT_EQ(reply["level"].integer(), 3);
  EXPECT_DOUBLE_EQ(reply["percentLevel"].number(), 0.2);
  EXPECT_EQ(reply["rewards"].dump(), R"([{"coin":500,"level":2},{"coin":750,"level":3}])");
  EXPECT_EQ(reply["coin"].number(), 5000 - 3400 + 1250);
  EXPECT_FALSE(player.enter().has("rewards"));
}

TEST_F(CardTest, ATournamentPrepaysItsCardsAndRanksTheRun) {
  server.setScore("rival", 9000, "tourney-0-3000");
  EXPECT_THAT(player.send(Message::EnterTournament, {{"price", 1}}), IsRefused("3000"));
  EXPECT_EQ(player.send(Message::EnterTournament, {{"price", 3000}})["coin"].number(), 2000);
  EXPECT_THAT(player.send(Message::EnterTournament, {{"price", 3000}}), IsRefused("already"));
  EXPECT_THAT(player.buy(100), IsRefused("price"));

  for (int card = 1; card <= 10; ++card) {
    const Json entered = player.enter();
    EXPECT_EQ(entered["priceTourney"].number(), 3000);
    EXPECT_EQ(entered["tourneyInfo"]["coinWon"].number(), 300 * (card - 1));
    server.deal({Empty, Fire});
    EXPECT_EQ(player.buy(0)["card"]["price"].number(), 300);
    EXPECT_EQ(player.collect().has("fFinalTourneyCard"), card == 10);
  }
  // The 2000 left after entering, and ten cards that won back 300 each.
  EXPECT_EQ(server.coins(), 5000);
  EXPECT_FALSE(player.enter().has("priceTourney"));
  EXPECT_THAT(player.buy(0), IsRefused("price"));
  EXPECT_EQ(player.send(Message::EnterTournament, {{"price", 3000}})["tourneyInfo"].dump(),
            R"({"coinWon":0,"cscore":2,"place":2})");
}

}  // namespace
}  // namespace purr::test
