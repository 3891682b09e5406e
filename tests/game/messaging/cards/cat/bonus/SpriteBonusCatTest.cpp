/*
 * Plays Galactic Cat's bonus game by scratching covers on the screen, against steps scripted in
 * the backend, and checks the requests, the reward and the sounds. Each step sends a GameChoice
 * with pick -1 when it opens and another with the index of the chosen cover. A planet leads to the
 * next step, and coins end the game and become the reward of slot 1. After a restart, the steps
 * already picked are replayed without new requests.
 */
#include <gmock/gmock.h>

#include "game/data/Settings.h"
#include "game/helpers/PromptMan.h"
#include "game/messaging/cards/cat/bonus/SpriteBonusCat.h"
#include "game/messaging/cards/cat/bonus/SpriteBonusStep.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/CardTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

class SpriteBonusCatTest : public CardTest {
 protected:
  /// Buys a card with Galactic Cat in slot 1, and uncovers him.
  void startBonus(const std::vector<BonusChoices>& steps) {
    backend.deal({Cat::Empty, Cat::Galactic}, steps);
    buyCard();
    scratch(1);
  }

  void restartAndUncover() {
    restart();
    // Forgets the requests of the first session, so choicesSent shows only what the replay itself
    // sends.
    backend.clearLog();
    awaitCard();
    scratch(1);
  }

  void awaitEnd() {
    await(
        "the bonus game's reward", [] { return findNamed("reward1") != nullptr; }, 40s);
    // The reward is only just on the screen at this point; the extra second lets the end of the
    // game settle before the checks.
    run(1s);
  }

  /// The step and the pick of each request so far.
  [[nodiscard]] std::vector<std::pair<int, int>> choicesSent() const {
    std::vector<std::pair<int, int>> sent;
    for (const GameRequest& request : backend.requests()) {
      if (request.msg != Message::GameChoice) continue;
      sent.emplace_back(request.body["iStep"].integer(), request.body["iChoice"].integer());
    }
    return sent;
  }

  std::vector<std::string> bonusVoices() {
    std::vector<std::string> names;
    for (const PlayedSound& sound : app().sounds().played()) {
      // Voices are told from other sounds by their volume of 4 alone, so a voice played at another
      // volume would be missing here.
      if (sound.volume == 4) names.push_back(sound.name);
    }
    return names;
  }

  static std::ptrdiff_t countPlanetsOnCard() {
    return std::ranges::count_if(findAll<Image>(),
                                 [](const Image* image) { return image->name() == "prize"; });
  }
};

// The picks 4, 2 and 1 take a planet, a planet and the 700 of the last step, so two planets end up
// on the card and the reward is 700. The 111 shows that the covers not picked are opened too. The
// bonus music is still on when the reward appears and gives way to the card's within three
// seconds.
TEST_F(SpriteBonusCatTest, PlanetsLeadOnUntilCoinsEndTheGame) {
  startBonus({planetStep(5), planetStep(4), {111, 700, kPlanet}});
  pickChoice(4);
  pickChoice(2);
  pickChoice(1);
  run(2.5s);
  EXPECT_TRUE(shows("111", &get<SpriteBonusStep>()));
  EXPECT_TRUE(shows("700", &named("prize")));
  awaitEnd();

  EXPECT_THAT(choicesSent(),
              ElementsAre(Pair(0, -1), Pair(0, 4), Pair(1, -1), Pair(1, 2), Pair(2, -1), Pair(2, 1)));
  EXPECT_EQ(amountOf("reward1"), 700);
  EXPECT_EQ(countPlanetsOnCard(), 2);
  EXPECT_EQ(findNamed("overlay"), nullptr);
  EXPECT_EQ(space(1).getMcCat()->alpha(), 1);
  EXPECT_THAT(bonusVoices(), ElementsAre(StartsWith("luck"), StartsWith("served")));
  EXPECT_THAT(app().sounds().playing(), testing::Contains("cathouse"));
  run(3s);
  EXPECT_THAT(app().sounds().playing(), testing::Contains("mischief"));
}

TEST_F(SpriteBonusCatTest, AStepHasOnePickAndTheCardBeneathRests) {
  startBonus({coinStep(50, 5)});
  await<SpriteBonusStep>();
  EXPECT_FALSE(TestApp::canTap(withText("INFO")));

  // The first cover is picked while the last is still in the air.
  auto& first = dynamic_cast<ScratchImage&>(named("0", &get<SpriteBonusStep>()));
  auto& last = dynamic_cast<ScratchImage&>(named("4", &get<SpriteBonusStep>()));
  await("the first cover", [&first] { return first.takesTouches(); });
  app().tap(areaOf(first).center());
  run(1s);
  // A pick has been made, so neither another cover nor the card under the game may react. The list
  // of requests below proves that nothing more was sent.
  app().rub(areaOf(last));
  app().tap(areaOf(space(0).scratchImage()).center());

  EXPECT_FALSE(last.fStarted());
  EXPECT_FALSE(space(0).fStarted());
  EXPECT_NE(first.childByName(PromptMan::kNameArrow), nullptr);
  EXPECT_THAT(choicesSent(), ElementsAre(Pair(0, -1), Pair(0, 0)));
  EXPECT_THAT(bonusVoices(), ElementsAre(StartsWith("luck"), StartsWith("choice")));
}

TEST_F(SpriteBonusCatTest, ALateAnswerIsWaitedForAndMutingSilencesTheVoices) {
  enterGame();
  Settings::inst().fMuteSound = true;
  startBonus({coinStep(50)});
  ScratchImage& cover = awaitChoice(0);
  // Armed only once the covers are there: the step opens with a GameChoice of its own, and an
  // earlier rule would have caught that one instead of the pick.
  Rule& answer = backend.next(Message::GameChoice).hold();
  scratch(cover);
  run(8s);
  EXPECT_EQ(findNamed("prize"), nullptr);

  answer.release();
  awaitEnd();
  EXPECT_EQ(amountOf("reward1"), 50);
  EXPECT_TRUE(bonusVoices().empty());
}

// Two of three steps are done before the restart. They are replayed without requests, so the list
// begins at (2, -1), where the player takes over.
TEST_F(SpriteBonusCatTest, AGameLeftHalfWayIsReplayedAndGoesOnLive) {
  startBonus({planetStep(), planetStep(4), coinStep(900)});
  pickChoice(1);
  pickChoice(3);
  restartAndUncover();

  awaitText("AUTOPLAY");
  run(0.9s);
  // During the replay the picks come from the record, so the game ignores touches.
  EXPECT_FALSE(named("bonus").takesTouches());
  await(
      "AUTOPLAY to blink", [] { return !shows("AUTOPLAY"); }, 1.1s);
  ScratchImage& cover = awaitChoice(2);
  EXPECT_FALSE(shows("Previous Session"));
  EXPECT_EQ(countPlanetsOnCard(), 2);
  scratch(cover);
  awaitEnd();

  EXPECT_THAT(choicesSent(), ElementsAre(Pair(2, -1), Pair(2, 2)));
  EXPECT_EQ(amountOf("reward1"), 900);
}

TEST_F(SpriteBonusCatTest, AFinishedGameIsReplayedWithoutAskingAndPaysOnce) {
  startBonus({coinStep(400)});
  pickChoice(2);
  restartAndUncover();
  await("the prize", [] { return findNamed("prize") != nullptr; });
  run(0.5s);
  EXPECT_NEAR((named("prize").position() - named("2", &get<SpriteBonusStep>()).position()).length(), 0, 0.01)
      << "it was placed while its cover was still in the air";
  awaitEnd();
  finishCard();

  // The game was finished before the restart but not yet paid; the backend's total rises by 400
  // once, when the card is collected.
  const Coins before = backend.coins();
  EXPECT_EQ(collect(), 400);
  EXPECT_EQ(backend.coins() - before, 400);
  EXPECT_TRUE(choicesSent().empty());
  EXPECT_THAT(bonusVoices(), ElementsAre(StartsWith("luck"), StartsWith("laugh")));
}

// An answer without values ends the game with nothing won instead of leaving it open, and the card
// can still be finished and collected, for 0.
TEST_F(SpriteBonusCatTest, AnAnswerWithoutValuesAndMissingPlanetsDoNotStopTheCard) {
  backend.at("planets").times(Rule::kForEver).missing();
  startBonus({planetStep(), coinStep(400)});
  pickChoice(0);
  ScratchImage& cover = awaitChoice(0);
  backend.next(Message::GameChoice).replace(Json::object());
  scratch(cover);
  awaitEnd();
  finishCard();
  EXPECT_EQ(collect(), 0);
}

TEST_F(SpriteBonusCatTest, AFailedPickEndsInALogoutThatTakesTheGameAway) {
  startBonus({planetStep()});
  ScratchImage& cover = awaitChoice(0);
  // The pick reaches the server but its answer is lost. It is not sent again: the opening request
  // and this one make two.
  backend.next(Message::GameChoice).dropAnswer().delay(2s);
  scratch(cover);
  run(10s);
  EXPECT_EQ(find<SpriteBonusCat>(), nullptr);
  EXPECT_EQ(choicesSent().size(), 2U);
}

}  // namespace
}  // namespace purr::test
