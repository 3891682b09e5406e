/*
 * Drives one achievement card of the HUD through its cycle of progress, goal reached, collected
 * and next goal. The server's count and JSON records set its state, and card() looks the sprite up
 * anew on each use. A tap on a reached goal slides the card out to the left and sends
 * CollectCheevo; the answer brings it back with the next goal.
 */
#include <gmock/gmock.h>

#include "game/data/GameCurrent.h"
#include "game/data/Kcheevo.h"
#include "game/helpers/PromptMan.h"
#include "game/view/SpriteCheevo.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;

/// Looks at the topmost card, which counts the cards scratched.
class SpriteCheevoTest : public HudTest {
 protected:
  static SpriteCheevo& card() { return *findAll<SpriteCheevo>().at(0); }
  static void update(std::string_view json) {
    // The last record in the list belongs to the first card found.
    Kcheevo::getRgCheevo(*GameCurrent::kcardCurrent()).back()->update(Json::parse(json).value());
  }
};

TEST_F(SpriteCheevoTest, CollectsAReachedGoalOnceAndComesBackWithTheNext) {
  backend.setAchievement(Achievement::CardsScratched, 2);
  enterHud();
  const double xRest = card().x();
  EXPECT_THAT(texts(&card()), ElementsAre("Scratch 3 Cards", "2 / 3", "Reward: ", "300"));
  // 2 of 3 is short of the goal, so this tap must leave the card where it is.
  app().tap(card());
  run(1s);
  EXPECT_EQ(card().x(), xRest);

  playCard({server::Cat::Tabby});
  run(4s);
  EXPECT_TRUE(card().hasFilter());
  EXPECT_NE(findNamed("markerCollect", &card()), nullptr);
  EXPECT_NE(findNamed(PromptMan::kNameArrow, &card()), nullptr);
  EXPECT_FALSE(shows(" / ", &card()));

  const Coins before = backend.coins();
  auto& answer = backend.next(Message::CollectCheevo).hold();
  const Point middle = card().stageBounds().center();
  app().tap(middle);
  app().tap(middle);
  run(2s);
  // The card waits beyond the left edge until the answer comes, and the next card takes no tap
  // meanwhile.
  EXPECT_EQ(card().x(), -card().width());
  EXPECT_FALSE(TestApp::canTap(*findAll<SpriteCheevo>().at(1)));

  answer.release();
  run(3s);
  EXPECT_EQ(backend.count(Message::CollectCheevo), 1);
  EXPECT_EQ(backend.coins(), before + 300);
  expectServersBalance();
  EXPECT_DOUBLE_EQ(card().x(), xRest);
  EXPECT_FALSE(card().hasFilter());
  EXPECT_THAT(texts(&card()), ElementsAre("Scratch 9 Cards", testing::EndsWith(" / 9"), "Reward: ", "600"));
  EXPECT_TRUE(TestApp::canTap(*findAll<SpriteCheevo>().at(1)));
}

TEST_F(SpriteCheevoTest, TakesNoTapOnItsWayBackAndReturnsToItsPlaceWhenCollectedAgain) {
  // 12 is past both goals, 3 and 9, so the card comes back ready to be collected again.
  backend.setAchievement(Achievement::CardsScratched, 12);
  enterHud();
  const double xRest = card().x();
  app().tap(card());
  await("the way back", [] { return shows("Scratch 9 Cards"); });
  run(0.4s);
  app().tap(card().stageBounds().center());
  run(0.1s);
  EXPECT_EQ(backend.count(Message::CollectCheevo), 1);
  // This tap counts, about half a second into the return. The card must still end at the place it
  // had before the first tap, not where this one caught it.
  app().tap(card());
  run(3s);

  EXPECT_EQ(backend.count(Message::CollectCheevo), 2);
  EXPECT_DOUBLE_EQ(card().x(), xRest);
  expectServersBalance();
}

TEST_F(SpriteCheevoTest, FollowsItsRecord) {
  enterHud();
  update(R"({"cCurrent": 12500, "cComplete": 25000, "coinReward": 900, "desc": "Win 25000 Coins"})");
  // Read at once: the bar already stands at 12,500 / 25,000, one half, while the reward text
  // follows about two seconds later.
  const double widthHalf = named("barProgress", &card()).width();
  run(1.7s);
  EXPECT_THAT(texts(&card()), ElementsAre("Win 25,000 Coins", "12,500 / 25,000", "Reward: ", "300"));
  run(0.7s);
  EXPECT_EQ(texts(&card()).back(), "900");

  // 12 of 10 stops at the full bar, and a reached goal shows no count. A reward of 0 reads as a
  // question mark, and without a desc the old text stays.
  update(R"({"cCurrent": 12, "cComplete": 10, "coinReward": 0})");
  run(0.1s);
  EXPECT_DOUBLE_EQ(named("barProgress", &card()).width(), 2 * widthHalf);
  EXPECT_THAT(texts(&card()), ElementsAre("Win 25,000 Coins", "Reward: ", "?"));

  update("{}");
  run(3s);
  EXPECT_EQ(named("barProgress", &card()).width(), 0);
  EXPECT_FALSE(card().hasFilter());
}

}  // namespace
}  // namespace purr::test
