/*
 * Checks the bridge between the game and the web page that hosts it, with a scripted page that
 * records calls and sends back answers. On the Facebook platform the game logs in, asks for prices
 * and then for owned purchases, with waits between them. A purchase made there is reported back
 * through "onPurchase", which PayMan passes on to whoever asked to hear of bags. The page must be
 * provided before the app starts.
 */
#include <gmock/gmock.h>

#include "game/helpers/FBH.h"
#include "game/helpers/InGame.h"
#include "game/helpers/pay/JsH.h"
#include "game/helpers/pay/PayMan.h"
#include "game/view/dlg/Dlg.h"
#include "support/app/ScriptedPage.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using Call = ScriptedPage::Call;

class JsHTest : public GameTest {
 protected:
  JsHTest() {
    platform = Kplat::Facebook;
    // The hook keeps a reference to the fixture, and the page it provides is the member below, so
    // the tests can script it before the start.
    beforeStart = [this](App& app) { app.provide<Page>(page); };
  }

  std::vector<Call> callsWithin(Seconds time) {
    run(time);
    // Takes the calls out of the log, so each check sees just what happened since the previous
    // one.
    return std::exchange(page.calls, {});
  }

  ScriptedPage page;
};

// The answers are scripted before the start, because the login goes out about 2 s after it without
// any action by the test.
TEST_F(JsHTest, LogsInThenFetchesThePricesAndConsumesTheFirstOwnedPurchase) {
  const Json first = R"({"product_id": "1_buybag", "purchase_token": "t1"})"_json;
  page.answer("FBLogin", "onLogin", R"({"authResponse": {"userID": "42"}})"_json);
  // An unknown id and a null entry are passed over. The bag that is listed takes the page's price,
  // and one that is not listed keeps its own.
  page.answer("FBRequestItems", "onRequestItems", R"({"data": [
    {"product_id": "unknown", "price": "0"}, {"product_id": "2_bugbag", "price": "8 GBP"}, null]})"_json);
  // Two purchases are owned, but just the first is consumed, with its id, its token and the whole
  // entry as arguments.
  page.answer("FBGetPurchases", "onGetPurchases",
              Json::object({{"data", Json::array({first, R"({"product_id": "0_buybag"})"_json})}}));
  startModels();

  EXPECT_THAT(callsWithin(1.7s), IsEmpty());
  EXPECT_THAT(callsWithin(0.5s),
              ElementsAre(Call{"FBLogin", {}},
                          Call{"FBRequestItems",
                               {"0_buybag,1_buybag,2_bugbag,3_buybag,4_buybag,5_buybag,6_buybag"}}));
  EXPECT_EQ(FBH::id(), "42");
  EXPECT_EQ(Kbuybag::Large.stPrice(), "8 GBP");
  EXPECT_EQ(Kbuybag::Small.stPrice(), "$1.99");

  // Together with the 2.2 s above, the purchases are fetched between 6.7 s and 7.3 s after the
  // start.
  EXPECT_THAT(callsWithin(4.5s), IsEmpty());
  EXPECT_THAT(callsWithin(0.6s),
              ElementsAre(Call{"FBGetPurchases", {}}, Call{"FBConsume", {"1_buybag", "t1", first, true}}));

  // An id at the top level goes before the one inside "authResponse".
  page.invoke("onLogin", R"({"id": "7", "authResponse": {"userID": "42"}})"_json);
  EXPECT_EQ(FBH::id(), "7");
}

TEST_F(JsHTest, TheStoreLeavesAPurchaseToThePage) {
  page.answer("FBPurchase", "onPurchase", R"({"product_id": "3_buybag"})"_json);
  enterGame();
  app().tapNamed("plus");
  app().tapNamed("Fat Cat Coins");
  // On this platform the game shows no dialog of its own and sends the backend nothing to verify.
  EXPECT_THAT(callsWithin(1s), testing::Contains(Call{"FBPurchase", {"3_buybag", true}}));
  EXPECT_FALSE(find<Dlg>());
  EXPECT_EQ(backend.count(Message::VerifyPurchase), 0);
}

TEST_F(JsHTest, TheBuyerHearsOfEveryPurchaseThatNamesABagAndWasConsumed) {
  // The game makes no calls to an unavailable page, but the page can still call the game.
  page.available = false;
  startWidgets();
  std::vector<const Kbuybag*> bought;
  // One request for the small bag is enough to hear of later purchases, even of another bag.
  PayMan::current().buyBag(Kbuybag::Small, appOwner(),
                           [&bought](const Kbuybag& bag) { bought.push_back(&bag); });

  page.invoke("onPurchase", R"({"product_id": "0_buybag"})"_json);
  // An answer with no result counts as consumed, like one with success. An unknown id or an empty
  // answer is dropped without a dialog, and success false shows the error and is kept from the
  // buyer.
  page.invoke("onPurchase", R"({"product_id": "5_buybag"})"_json, R"({"success": true})"_json);
  page.invoke("onPurchase", R"({"product_id": "unknown"})"_json);
  page.invoke("onPurchase", {});
  EXPECT_FALSE(find<Dlg>());
  page.invoke("onPurchase", R"({"product_id": "0_buybag"})"_json, R"({"success": false})"_json);
  EXPECT_TRUE(findText("There was an error consuming this item"));

  EXPECT_THAT(bought, ElementsAre(&Kbuybag::Small, &Kbuybag::King));
  EXPECT_THAT(callsWithin(3s), IsEmpty());
}

TEST_F(JsHTest, AConsumptionThatFailsWhileTheGameLoadsIsStillReported) {
  launch();
  // Invoking gives false until the game has registered its callback, so this repeats the call
  // until the bridge exists, which is still before the game is entered.
  await("the bridge", [this] { return page.invoke("onPurchase", {}, R"({"success": false})"_json); });
  ASSERT_FALSE(InGame::fNow());
  awaitText("There was an error consuming this item");
}

TEST_F(JsHTest, TheBridgeIsSkippedOffTheWebAndByTheDebugSwitch) {
  for (const bool fWeb : {false, true}) {
    platform = fWeb ? Kplat::Facebook : Kplat::Windows;
    // The first round is off the web with the switch off, the second on the web with it on, so
    // each reason to skip is tested alone.
    config.debug.fEnabled = config.debug.fSkipJS = fWeb;
    startBare();
    bool fCalled = false;
    JsH::init(appOwner(), [&fCalled] { fCalled = true; });
    // The callback has run before init returns, so a start that waits for the bridge goes on
    // without it.
    EXPECT_TRUE(fCalled);
    EXPECT_FALSE(page.invoke("onLogin", {}));
    EXPECT_THAT(callsWithin(3s), IsEmpty());
  }
}

}  // namespace
}  // namespace purr::test
