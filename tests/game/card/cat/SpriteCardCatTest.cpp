/*
 * Plays whole cat cards against a scripted backend: a test deals the cats and bonus steps, buys
 * the card at a bet, scratches, and collects. What the card shows is compared with what the server
 * credits, so a payout rule that differs between the two fails in `expectPays`. Deals and backend
 * rules have to be set before the purchase or load that uses them. The remaining tests cover the
 * look and sound of the card: covers, the info side, scenes, voices, and what happens when
 * pictures are absent or the server asks for too many spaces.
 */
#include <gmock/gmock.h>

#include "game/card/cat/SpriteCardCat.h"
#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/data/Settings.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/PromptMan.h"
#include "platform/display/Button.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/CardTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;

class SpriteCardCatTest : public CardTest {
 protected:
  SpriteCardCatTest() { makeHighRoller(); }

  /// Collects, and expects the card's total and the server's credit both to be `coins`.
  void expectPays(double coins) {
    // The server's balance is read before collecting, so that the difference afterwards is this
    // card's credit alone. The short run gives the credit time to arrive, and the last check makes
    // sure that the client's balance agrees with the server's.
    const Coins before = backend.coins();
    EXPECT_EQ(collect(), coins);
    run(0.2s);
    EXPECT_EQ(backend.coins() - before, coins);
    EXPECT_EQ(Coin::inst().value(), backend.coins());
  }

  // Selects by a part of the address but returns the short names, in the order in which the sounds
  // were played.
  std::vector<std::string> soundsWith(std::string_view part) {
    std::vector<std::string> names;
    for (const PlayedSound& sound : app().sounds().played()) {
      if (sound.url.find(part) != std::string::npos) names.push_back(sound.name);
    }
    return names;
  }

  [[nodiscard]] std::ptrdiff_t countLoads(std::string_view file) const {
    return std::ranges::count_if(backend.addresses(),
                                 [file](const auto& url) { return url.ends_with(file); });
  }

  static std::ptrdiff_t countTexts(const std::string& text) { return std::ranges::count(texts(), text); }
};

TEST_F(SpriteCardCatTest, OneStrokeUncoversEverySpaceAndTheMiddlePaysDouble) {
  // Both slots 0 and 1 hold a Tabby, and slot 0 pays 24 against 12, which shows the doubling. The
  // 36 and 118 in the total come from the Siamese and the Dapper. Slot 2 is Empty and gets no
  // reward text.
  backend.deal({Cat::Tabby, Cat::Tabby, Cat::Empty, Cat::Siamese, Cat::Dapper});
  buyCard(235);
  EXPECT_EQ(findAll<Image>(&space(1).scratchImage()).back()->name(), PromptMan::kNameArrow);

  scratchInOneStroke({2, 0, 1, 4, 3});
  run(1.1s);

  EXPECT_EQ(findNamed(PromptMan::kNameArrow, &get<SpriteCardCat>()), nullptr);
  EXPECT_EQ(amountOf("reward0"), 24);
  EXPECT_EQ(amountOf("reward1"), 12);
  EXPECT_EQ(findNamed("reward2"), nullptr);
  expectPays(24 + 12 + 36 + 118);
  // Two of a kind are not enough to triple.
  EXPECT_EQ(countTexts("3x"), 0);
}

TEST_F(SpriteCardCatTest, ThreeOfAKindTripleInTurnWhileTheCardRestsAndAFourthFollowsAlone) {
  // At a bet of 300 a Black pays 30, or 60 in slot 0. Tripled, these are 180 and 90, so the four
  // come to 180 + 3 * 90 = 450.
  backend.deal({Cat::Black, Cat::Black, Cat::Black, Cat::Black});
  const auto& card = buyCard(300);
  for (const int i : {2, 1, 0}) scratch(i);

  run(1.8s);
  // Slot 0 has tripled by now while slot 1 still shows its plain 30, which proves that the
  // tripling goes from one space to the next.
  EXPECT_EQ(amountOf("reward0"), 180);
  EXPECT_EQ(amountOf("reward1"), 30);
  run(1.8s);
  // After 3.6 s the card still refuses touches; half a second later it takes them again.
  // Scratching the fourth cat has to wait for that.
  EXPECT_FALSE(card.takesTouches());
  run(0.5s);
  EXPECT_TRUE(card.takesTouches());

  finishCard();
  expectPays(180 + 3 * 90);
  EXPECT_EQ(countTexts("3x"), 4);
  // The first three swishes climb in number. The fourth cat, tripled by itself when it is
  // uncovered, repeats the last one.
  EXPECT_THAT(soundsWith("tennisswish"),
              ElementsAre("tennisswish0", "tennisswish1", "tennisswish2", "tennisswish2"));
}

TEST_F(SpriteCardCatTest, TheTotalIsWhatTheServerPaysInEveryOrderOfScratching) {
  struct Case {
    const char* what;
    Cats cats;
    std::vector<BonusChoices> steps;
    std::function<void()> play;
    double pays;
  };
  // Tap mode uncovers a space with one touch, so the five touches follow each other without
  // waiting for earlier rewards to finish.
  const auto tapAll = [this] {
    Settings::inst().fTapScratch = true;
    for (int i = 0; i < 5; ++i) scratch(i);
  };
  const Cats fiveTabbies{Cat::Tabby, Cat::Tabby, Cat::Tabby, Cat::Tabby, Cat::Tabby};
  const Cats threeGalactic{Cat::Galactic, Cat::Galactic, Cat::Tabby, Cat::Empty, Cat::Galactic};
  const std::vector threeGames{coinStep(10), coinStep(20), coinStep(40)};
  // At a bet of 300 a Tabby pays 15 and slot 0 counts twice, so five of them give (30 + 4 * 15) *
  // 3 = 270. Three Cool cats outside slot 0 give 3 * 3 * 75 = 675.
  const std::vector<Case> cases{
      {"the last space triples", {Cat::Empty, Cat::Empty, Cat::Cool, Cat::Cool, Cat::Cool}, {}, [] {}, 675},
      {"five in one stroke",
       fiveTabbies,
       {},
       [this] {
         scratchInOneStroke({2, 3, 0, 1, 4});
       },
       270},
      {"five quick taps", fiveTabbies, {}, tapAll, 270},
      {"three bonus games apart", threeGalactic, threeGames, [] {}, 3 * (20 + 20 + 40) + 15},
      {"a triple whose bonus games have yet to be played", threeGalactic, threeGames,
       [this] {
         // The stroke ends on 4, 1, 0, so the bonus games come in that order and slot 0 gets the
         // 40, doubled to 80. When the card is finished in its usual way slot 0 gets the 10
         // instead, which is why the two totals differ for the same deal.
         scratchInOneStroke({2, 3, 4, 1, 0});
         finishBonus();
       },
       3 * (10 + 20 + 80) + 15},
      {"a triple during a bonus game",
       {Cat::Galactic, Cat::Black, Cat::Black, Cat::Black},
       {coinStep(50)},
       [&] {
         // The Black triple is uncovered while the bonus game of slot 0 is waiting or running. The
         // game's 50 is doubled to 100 and the triple adds 3 * 3 * 30 = 270; neither may swallow
         // the other.
         tapAll();
         finishBonus();
       },
       100 + 270},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    backend.deal(test.cats, test.steps);
    buyCard(300);
    // The settings outlive a card, so the tap mode that one case switches on has to be cleared
    // before the next one plays.
    Settings::inst().fTapScratch = false;
    test.play();
    finishCard();
    expectPays(test.pays);
  }
}

TEST_F(SpriteCardCatTest, HomesCoversGiveWayAtSixtyPercentAndTheOthersAtSeventy) {
  // The share of its width that a cover is rubbed across, from its left edge, when it gives way.
  const auto shareAtCompletion = [this](double bet) {
    backend.deal({Cat::Tabby, Cat::Tabby, Cat::Black, Cat::Siamese, Cat::Dapper});
    buyCard(bet);
    ScratchImage& cover = space(2).scratchImage();
    await("a cover to take touches", [&cover] { return cover.takesTouches(); });
    const Rect area = areaOf(cover);
    double share = 0;
    // The band grows by a hundredth of the width per round and starts again from the left edge.
    // The limit of 1 ends the loop even if the cover does not give way.
    while (!cover.fCompleted() && share < 1) {
      share += 0.01;
      app().rub({area.x, area.y, area.width * share, area.height}, 4);
    }
    finishCard();
    collect();
    return share;
  };
  // The stamps reach past the rubbed band, so these shares lie below the covers' own.
  constexpr double kBetween = 0.48;
  EXPECT_LT(shareAtCompletion(1000), kBetween) << "Home";
  EXPECT_GT(shareAtCompletion(100), kBetween) << "Spring";
  EXPECT_GT(shareAtCompletion(5000), kBetween) << "Winter";
}

TEST_F(SpriteCardCatTest, ACardWithoutCatsTauntsAndSendsNoCoins) {
  backend.deal({});
  buyCard();
  finishCard();
  // Drops the sounds of buying and scratching, so that the cash register check looks at the
  // collection alone.
  app().sounds().clear();
  expectPays(0);
  run(0.5s);

  EXPECT_TRUE(shows("Cat-astrophe!") || shows("You've gotta be kitten me!"));
  EXPECT_EQ(findNamed("total"), nullptr);
  EXPECT_TRUE(soundsWith("cash_register").empty());
}

TEST_F(SpriteCardCatTest, TheBackListsThePaysAndNamesOnlyTheCatsThatWereFound) {
  // The first card makes the Cool Cat a found one. The second is bought at 235 so that the list
  // shows pays for that bet, such as 2,350 for cat 10.
  backend.deal({Cat::Cool});
  buyCard();
  finishCard();
  collect();
  buyCard(235);
  app().tapText("INFO");
  run(1s);

  EXPECT_THAT(texts(&named("cat4")), ElementsAre("Cool Cat", "59"));
  EXPECT_THAT(texts(&named("cat10")), ElementsAre("???", "2,350"));
  EXPECT_THAT(texts(&named("cat9")), ElementsAre("???", "BONUS"));
  EXPECT_EQ(findAll<Image>(&named("cat4")).front()->color(), kWhite);
  // A cat not yet found keeps its pay in the list, but its name is masked and its picture is
  // tinted black.
  EXPECT_EQ(findAll<Image>(&named("cat10")).front()->color(), kBlack);
  const auto portrait = [](int id) {
    return findAll<Image>(&named("cat" + std::to_string(id))).front()->stageBounds();
  };
  // No cat stands on the one below, but for the soft edge of its picture.
  for (int id = 1; id <= 8; ++id) EXPECT_LE(portrait(id).bottom(), portrait(id + 2).y + 1) << id;

  app().tapText("BACK");
  run(1s);
  // Touching a space proves that the front is in play again after the card was turned over.
  scratch(0);
}

TEST_F(SpriteCardCatTest, InfoAndBackStayInsideTheWindowAtEverySize) {
  // A portrait window gives the card the whole width; the others leave room beside it.
  for (const auto [wide, high] : kWindowSizes) {
    restartIn({wide, high});
    buyCard();
    // A few pixels clear of each side, which no rounding or window border takes.
    constexpr double kMargin = 4;
    const Rect window =
        Rect{0, 0, static_cast<double>(wide), static_cast<double>(high)}.grown(-kMargin, -kMargin);
    // Turned over and back again, the front's button stands where it stood.
    const std::vector<std::string> labels = {"INFO", "BACK", "INFO"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // `withText` finds the label, so the loop climbs to the button around it; the label's own
      // bounds would miss a button edge that leaves the window.
      const DisplayObject* button = &withText(labels[i]);
      while (dynamic_cast<const Button*>(button) == nullptr) button = button->parent();
      EXPECT_TRUE(button->stageBounds().liesWithin(window))
          << wide << "x" << high << ": " << labels[i] << " at " << button->stageBounds().right();
      if (i + 1 == labels.size()) break;
      app().tap(*button);
      run(1s);
    }
    finishCard();
    collect();
  }
}

TEST_F(SpriteCardCatTest, ABackgroundAndItsMusicLoadOnlyWhenThePriceChangesTheScene) {
  // 300 and 999 share a scene, as do 1,000 and 4,999, and 150,000 opens a third. Five cards
  // therefore load three backgrounds and start three pieces of music.
  for (const double bet : {300, 999, 1'000, 4'999, 150'000}) {
    backend.deal({});
    buyCard(bet);
    EXPECT_EQ(findNamed("platform") != nullptr, bet == 150'000);
    finishCard();
    collect();
  }
  EXPECT_EQ(countLoads("/bg.png"), 3);
  EXPECT_THAT(soundsWith("/music/"), ElementsAre("mischief", "cozy", "space"));
  EXPECT_TRUE(backend.missingAssets().empty());
}

TEST_F(SpriteCardCatTest, APaidCardWaitsForAnotherBitmapToLoadAndThenLoadsItsOwnCover) {
  enterGame();
  constexpr Seconds kOtherArrives = 4s;
  // The delay has to be in place before the queue starts, or the other bitmap would arrive at once
  // and the card would have nothing to wait for.
  backend.at("5/cover.png").delay(kOtherArrives);
  GameLoader& loader = *GameCurrent::loaderGame();
  loader.enqueueBitmapData("background/5/cover.png", "other");
  loader.loadQueue(appOwner(), [] {});
  const Seconds asked = TestApp::now();

  buyCard();
  // The card's own cover could only load once the other bitmap had come, and neither took the other's place.
  EXPECT_GE(TestApp::now() - asked, kOtherArrives);
  EXPECT_TRUE(loader.getBitmapData("other"));
  EXPECT_TRUE(loader.getBitmapData("bush"));
  scratch(0);
}

TEST_F(SpriteCardCatTest, CatsSpeakByHowManyOfTheirKindWereTouchedUnlessMuted) {
  backend.deal({Cat::Dapper, Cat::Dapper, Cat::Dapper, Cat::Golden, Cat::Tabby});
  buyCard();
  for (const int i : {0, 1, 2, 3}) scratch(i);
  // The sound is muted after the fourth touch, so the Tabby in slot 4 is the one cat that must
  // stay silent.
  Settings::inst().fMuteSound = true;
  scratch(4);
  run(1s);

  EXPECT_THAT(soundsWith("/voice/dapper/"),
              ElementsAre(testing::MatchesRegex("[0-3]"), testing::MatchesRegex("double_[01]"), "triple_0"));
  EXPECT_EQ(app().sounds().played("triple_0").at(0).volume, 7);
  EXPECT_THAT(soundsWith("/voice/final/"), ElementsAre("0"));
  // A Dapper's first voice can also be named "0", so the latest sound of that name is taken, which
  // is the one from the final folder.
  EXPECT_EQ(app().sounds().played("0").back().volume, 3);
  EXPECT_TRUE(soundsWith("/voice/tom/").empty());
}

TEST_F(SpriteCardCatTest, ACardWithoutItsSceneCoversAndCatsStillPays) {
  for (const char* file : {"/bg.png", "/logo.png", "/cover.png", "/anim/"})
    backend.at(file).times(Rule::kForEver).missing();
  backend.deal({Cat::Tabby, Cat::Galactic}, {coinStep(100)});
  buyCard(300);
  app().tapText("INFO");
  run(1s);
  app().tapText("BACK");
  run(1s);
  // The Galactic comes last in the stroke. The Tabby in slot 0 pays 2 * 15 and the bonus game 100,
  // which makes 130 although no picture of the scene, covers or cats loaded.
  scratchInOneStroke({0, 2, 3, 4, 1});
  finishBonus();
  expectPays(130);
}

TEST_F(SpriteCardCatTest, ACardWithMoreSpacesThanItsSceneIsNotShown) {
  // The server's game info announces six slots, one more than the scene has places for. The card
  // must report an error and stay off the screen instead of showing part of its cats.
  backend.next(Message::GameInfo).edit([](Json& reply) { reply.set("cCatSlots", 6); });
  enterGame();
  app().tapNamed("buy");
  run(5s);
  EXPECT_THAT(app().takeErrors(), Contains(testing::HasSubstr("Too many cats not enough points")));
  EXPECT_EQ(find<SpriteCardCat>(), nullptr);
}

}  // namespace
}  // namespace purr::test
