#include <gmock/gmock.h>

#include "platform/core/Context.h"
#include "support/app/ScriptedPage.h"
#include "support/backend/ScriptedBilling.h"

namespace purr::test {
namespace {

TEST(ScriptedBilling, AProductCannotBeBoughtAgainUntilItIsConsumed) {
  Context context;
  ScriptedBilling store("key");
  std::vector<std::string> events;
  store.purchasesUpdated.connect(context,
                                 [&](const auto& purchases) { events.push_back(purchases.at(0).productId); });
  store.purchaseFailed.connect(context, [&](const auto& failure) { events.push_back(failure.code); });
  store.consumeFailed.connect(context, [&](const auto&) { events.emplace_back("not owned"); });

  // Five calls give four events: the first purchase succeeds, the second finds the bag still
  // owned, the first consumption raises no event here, the second finds nothing to consume, and
  // the last purchase succeeds again.
  store.makePurchase("bag");
  store.makePurchase("bag");
  store.consumeProduct("bag");
  store.consumeProduct("bag");
  store.makePurchase("bag");
  EXPECT_TRUE(events.empty());
  context.step();
  EXPECT_THAT(events, testing::ElementsAre("bag", BillingFailure::kAlreadyOwned, "not owned", "bag"));
}

TEST(ScriptedPage, AScriptedAnswerComesLaterAndOnlyWhileItsOwnerLives) {
  Context context;
  ScriptedPage page;
  Owner owner;
  std::vector<int> heard;
  page.expose("onPing", owner, [&](const Json& first, const Json&) { heard.push_back(first.integer()); });
  // Scripts the page so that a call of "ping" invokes "onPing" with 7.
  page.answer("ping", "onPing", 7);

  page.call("ping", {});
  EXPECT_TRUE(heard.empty());
  context.step();
  owner.dispose();
  // With its owner gone the function is no longer exposed: invoke() says so by returning false,
  // and 8 is not heard.
  EXPECT_FALSE(page.invoke("onPing", 8));
  EXPECT_THAT(heard, testing::ElementsAre(7));
}

}  // namespace
}  // namespace purr::test
