/*
 * Feeds hand-written server JSON to the cat card and to the background price list, and checks how
 * bad or partial values are read. `cardOf` builds a fresh card from an object, so the cases share
 * no card.
 */
#include "game/card/cat/CardCat.h"
#include "game/card/cat/KbackgroundCat.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"

namespace purr::test {
namespace {

using namespace game;

class CatData : public GameTest {
 protected:
  CatData() { startModels(); }

  static CardCat cardOf(const Json& object) {
    CardCat card;
    card.buildFromObject(object);
    return card;
  }
};

TEST_F(CatData, ACardHasExactlyOneKnownCatPerSlot) {
  // 3.7 is cut to 3, the Siamese. An unknown id, a string, a negative number and the absent fifth
  // entry become Empty.
  EXPECT_EQ(cardOf(R"({"cats":[3.7,99,"x",-1]})"_json).rgkcatWon(),
            (std::vector{Kcat::Siamese, Kcat::Empty, Kcat::Empty, Kcat::Empty, Kcat::Empty}));
  // The 9 would bring a bonus, but it stands sixth and a card has five slots.
  EXPECT_FALSE(cardOf(R"({"cats":[1,1,1,1,1,9]})"_json).fHasBonus());
}

TEST_F(CatData, ABonusRecordIsReadUpToItsLastGoodStep) {
  const CardCat card = cardOf(R"({"cats":[9,9,9,1],
    "bonus0":{"won":40,"iStep0":{"choices":[-1,5],"iChoice":0},"iStep2":{"choices":[-1,40],"iChoice":1}},
    "bonus1":{"won":40,"iStep0":{"choices":[-1,5],"iChoice":0},"iStep1":{"choices":[40],"iChoice":7}},
    "bonus2":{"won":40},
    "bonus3":{"won":5,"iStep0":{"choices":[5],"iChoice":0}}})"_json);
  // Step 1 is absent here, so step 2 moves up to index 1 and its choice of 40 counts.
  EXPECT_EQ(card.getBonusAt(0)->rgbonusstep.at(1).won, 40);
  EXPECT_EQ(card.getBonusAt(0)->won, 40);
  // Choice 7 lies outside a list of one, so reading stops after step 0 and the stated 40 gives way
  // to that step's result.
  EXPECT_EQ(card.getBonusAt(1)->rgbonusstep.size(), 1U);
  EXPECT_EQ(card.getBonusAt(1)->won, BonusStepCat::kPlanet);
  EXPECT_FALSE(card.getBonusAt(2));
  // The record is sound, but slot 3 holds cat 1, which has no bonus.
  EXPECT_FALSE(card.getBonusAt(3));
}

TEST_F(CatData, TheLastBackgroundWhosePriceIsReachedWins) {
  KbackgroundCat::fromResponse(
      R"([{"price":10},{"price":5000},{"price":1000},{"price":25000},{"price":-1}])"_json);
  EXPECT_EQ(KbackgroundCat::fromCoin(0), KbackgroundCat::Spring);
  // 6000 reaches both 5000 and 1000; the later entry in the list wins, not the dearer one. The
  // price of -1 is not reached even by 1e9.
  EXPECT_EQ(KbackgroundCat::fromCoin(6000), KbackgroundCat::Winter);
  EXPECT_EQ(KbackgroundCat::fromCoin(25000), KbackgroundCat::Fall);
  EXPECT_EQ(KbackgroundCat::fromCoin(1e9), KbackgroundCat::Fall);
}

}  // namespace
}  // namespace purr::test
