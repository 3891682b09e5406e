/*
 * Follows a whole round of the game: a bet, the purchase, the card's arrival on the table,
 * scratching, collecting and the return of the bet controls. CardTest supplies the steps, and
 * playCard() strings together those that follow a purchase. Other tests disturb the round with a
 * restart, a tournament, a logout, a failed load or repeated taps. They check how many requests
 * went out and which views remain.
 */
#include <gmock/gmock.h>

#include "game/data/TourneyH.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Dispatcher.h"
#include "game/messaging/SreqLogOut.h"
#include "game/view/LabelWaiting.h"
#include "game/view/SpriteGame.h"
#include "game/view/SpriteMain.h"
#include "game/view/hud/SpriteUI.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/CardTest.h"

namespace purr::game {
namespace {

using server::Cat;
using test::Message;

class SpriteGameTest : public test::CardTest {
 protected:
  /// Plays the card on the table until it has gone.
  void playCard() {
    // The weak handle turns false when the card is destroyed, which marks the end of its way out.
    const Weak<SpriteCardCat> card = awaitCard();
    finishCard();
    collect();
    await("the card to leave", [&card] { return !card; });
  }
};

TEST_F(SpriteGameTest, ARoundGoesFromTheBetToTheNextBet) {
  backend.deal({Cat::Dapper});
  enterGame();
  EXPECT_EQ(find<SpriteMain>(), nullptr);
  const Rect buttonAtRest = named("buy").stageBounds();

  // Long enough for the waiting label to fade in fully, which it does not do for a short wait.
  backend.next(Message::BuyCard).delay(3s);
  app().tapNamed("up2");
  app().tapNamed("buy");
  EXPECT_FALSE(test::TestApp::canTap(named("buy")));
  run(2.5s);
  EXPECT_EQ(get<LabelWaiting>().alpha(), 1);
  EXPECT_EQ(backend.lastBody(Message::BuyCard)["price"].number(), 400);
  EXPECT_EQ(app().sounds().played("cash_register").size(), 1U);

  const SpriteCardCat& card = awaitCard();
  // Maps the card's plain size through its transform. The card has to be centred in the room and
  // fill it in one direction: the larger of the two ratios is 1, so the other side fits as well.
  const Rect landed = card.transform().map(Rect{0, 0, card.getWidth(), card.getHeight()});
  // A card as wide as its area keeps clear of the window's sides.
  constexpr double kSideMargin = 24;
  const Rect room = get<SpriteUI>().getRectCard().grown(-px(kSideMargin), 0);
  EXPECT_NEAR((landed.center() - room.center()).length(), 0, 0.01);
  EXPECT_NEAR(std::max(landed.width / room.width, landed.height / room.height), 1, 0.001);
  EXPECT_EQ(find<LabelWaiting>(), nullptr);

  playCard();
  run(1s);
  EXPECT_EQ(named("buy").stageBounds(), buttonAtRest);
  EXPECT_TRUE(test::TestApp::canTap(named("buy")));
  // 5,000 - 400 + 400: this card wins back just its price.
  EXPECT_EQ(backend.coins(), 5000);
  EXPECT_TRUE(shows("5,000", &named("balance")));
  EXPECT_EQ(backend.count(Message::BuyCard), 1);
}

TEST_F(SpriteGameTest, ACardThatWasPaidForComesBackAfterARestart) {
  backend.deal({Cat::Tabby});
  buyCard();
  restart();
  // The paid card takes the place of the bet, and the count at the end proves that it was not
  // bought again.
  EXPECT_EQ(findNamed("buy"), nullptr);

  playCard();
  run(1s);
  EXPECT_TRUE(test::TestApp::canTap(named("buy")));
  EXPECT_EQ(backend.count(Message::BuyCard), 1);
}

TEST_F(SpriteGameTest, ATournamentDealsFreeCardsUntilItsFinalOne) {
  // There is nothing to pay with, so the cards have to be free, and the balance later equals what
  // the first card won.
  backend.setCoins(0);
  backend.enterTournament(2);
  backend.deal({Cat::Dapper});
  backend.deal({Cat::Dapper});
  enterGame();
  awaitCard();
  EXPECT_EQ(backend.lastBody(Message::BuyCard)["price"].number(), 0);
  restart();
  const Weak<SpriteCardCat> first = awaitCard();
  EXPECT_EQ(backend.count(Message::BuyCard), 1) << "the carried card comes first";

  finishCard();
  const double total = collect();
  run(0.2s);
  EXPECT_GT(total, 0);
  EXPECT_EQ(backend.coins(), total);
  EXPECT_EQ(backend.count(Message::BuyCard), 2);
  EXPECT_TRUE(first) << "the next card is bought while this one slides out";
  EXPECT_EQ(findNamed("buy"), nullptr);
  EXPECT_EQ(find<LabelWaiting>(), nullptr);

  // Lets the first card leave, so that playCard() takes hold of the second.
  run(1s);
  playCard();
  run(1s);
  EXPECT_FALSE(TourneyH::inst().fTourneyMode);
  EXPECT_EQ(backend.count(Message::BuyCard), 2);
  EXPECT_TRUE(test::TestApp::canTap(named("buy")));
}

TEST_F(SpriteGameTest, TheDebugButtonEntersATournament) {
  // Set before the game is entered, so that the button is there when the interface is built.
  config.debug.fEnabled = config.debug.fTourneyButton = true;
  enterGame();
  app().tapText("JOIN TOURNEY 3000");
  awaitCard();
  EXPECT_TRUE(TourneyH::inst().fTourneyMode);
  EXPECT_EQ(backend.lastBody(Message::BuyCard)["price"].number(), 0);
}

TEST_F(SpriteGameTest, EnteringATournamentSendsTheCardInPlayAwayUnreported) {
  const Weak<SpriteCardCat> card = buyCard();
  Dispatcher::dispatchEnterTourney();
  run(2.5s);
  EXPECT_FALSE(card);
  EXPECT_EQ(findNamed("buy"), nullptr);
}

TEST_F(SpriteGameTest, ACardThatArrivesAfterALogoutShowsNothing) {
  enterGame();
  backend.next(Message::BuyCard).delay(1s);
  app().tapNamed("buy");
  SreqLogOut().send(appOwner(), {});
  // Drops the sounds made so far; a swish after this would mean that the late card was shown.
  app().sounds().clear();
  run(5s);
  EXPECT_EQ(find<SpriteGame>(), nullptr);
  EXPECT_EQ(find<SpriteCard>(), nullptr);
  EXPECT_THAT(app().sounds().played("swish"), testing::IsEmpty());
}

TEST_F(SpriteGameTest, NothingIsBuiltWithoutTheKindsInterface) {
  backend.at("ui2/textures.xml").missing();
  launch();
  awaitText("An error occurred while loading UI");
  run(5s);
  EXPECT_EQ(find<SpriteUI>(), nullptr);
}

TEST_F(SpriteGameTest, ACardTurnsOverOnceAtATimeAndComesBackInPlace) {
  SpriteCardCat& card = buyCard();
  const Rect cover = areaOf(space(0).scratchImage());
  const int children = card.numChildren();

  app().tapText("INFO");
  app().tapText("INFO");
  run(2s);
  // Two taps on INFO add a single back side.
  EXPECT_EQ(card.numChildren(), children + 1);
  // A horizontal scale of 0 hides the side that is turned away, and its spaces take no scratch.
  EXPECT_EQ(named("front").scaleX(), 0);
  app().tap(cover.center());
  EXPECT_FALSE(space(0).fStarted());

  app().tapText("BACK");
  run(1s);
  EXPECT_EQ(named("back").scaleX(), 0);
  // The front must return to the same spot, with its spaces ready to be scratched again.
  EXPECT_NEAR(areaOf(space(0).scratchImage()).x, cover.x, 0.001);
  scratch(0);
}

TEST_F(SpriteGameTest, CollectSendsOneRequestHoweverOftenItIsPressed) {
  backend.deal({Cat::Tabby});
  SpriteCardCat& card = buyCard();
  finishCard();
  // Held, so that the first request is still open at the second press.
  backend.next(Message::CollectCard).hold();
  collect();
  app().tap(withText("COLLECT", &card));
  EXPECT_EQ(backend.count(Message::CollectCard), 1);
}

}  // namespace
}  // namespace purr::game
