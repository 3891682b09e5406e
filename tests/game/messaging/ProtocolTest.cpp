/*
 * Sends the client's requests to a scripted backend and checks three things: the bodies that go
 * out, what the singleton models hold after the answer, and which dialogs and logouts follow a
 * failure. The fixture has already created a guest and entered the game when a test body begins. A
 * rule armed with backend.next applies to the coming message of that kind, so it has to be set
 * before the request is asked. The models are shared by all requests of a test, which is why tests
 * that enter the game again often clear Kcheevo first.
 */
#include <gmock/gmock.h>

#include "game/card/cat/ConstCat.h"
#include "game/data/Bank.h"
#include "game/data/Coin.h"
#include "game/data/GameInfo.h"
#include "game/data/Kcheevo.h"
#include "game/data/Kcoinpromo.h"
#include "game/data/Level.h"
#include "game/data/Usr.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DlgHooks.h"
#include "game/messaging/App42H.h"
#include "game/messaging/SreqAuthenticate.h"
#include "game/messaging/SreqBankCollect.h"
#include "game/messaging/SreqBankUpgrade.h"
#include "game/messaging/SreqBuyCard.h"
#include "game/messaging/SreqCollectCard.h"
#include "game/messaging/SreqCollectCheevo.h"
#include "game/messaging/SreqCreateGuest.h"
#include "game/messaging/SreqEnterGame.h"
#include "game/messaging/SreqEnterTournament.h"
#include "game/messaging/SreqGameInfo.h"
#include "game/messaging/SreqLogOut.h"
#include "game/messaging/SreqPurchase.h"
#include "game/messaging/SreqRegisterUser.h"
#include "game/messaging/SreqUserData.h"
#include "game/messaging/cards/cat/SreqCatBonus.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;

// Replaces the native dialog with a list of its texts and counts logouts, so a test can tell a
// quiet failure from one the player sees. Both records keep growing during a test; one that checks
// several failures in turn has to reset them itself.
class Protocol : public GameTest {
 protected:
  Protocol() { start(); }

  // Runs once from the constructor. Tests that change the account on the backend call it again,
  // because the models take up such a change only when they are loaded anew.
  void start() {
    startModels();
    DlgHooks::inst().showNative = [this](const std::string& text) {
      shown.push_back(text);
      return Lifetime();
    };
    Dispatcher::addListenerLogOut(appOwner(), [this] { ++cLogOut; });
  }

  static const Kcard& kcard() { return Kcard::Purrvana(); }

  std::vector<std::string> shown;
  int cLogOut = 0;
};

TEST_F(Protocol, BodiesCarryTheirKeysInOrder) {
  // The dump is compared as text, so the order of the keys counts as well as their values. The
  // username and session are null because the guest does not exist yet when this request goes out.
  EXPECT_EQ(backend.lastBody(Message::CreateGuest).dump(),
            R"({"msg":2,"username":null,"sessionId":null,"deviceId":"0"})");
  EXPECT_THAT(backend.lastBody(Message::EnterGame).keys(),
              ElementsAre("msg", "username", "docId", "sessionId", "card"));
  // This request is built but not sent: body() is enough to see its keys.
  EXPECT_THAT(SreqCollectCheevo(kcard(), 0).body().keys(),
              ElementsAre("msg", "username", "docId", "sessionId", "docIdGame", "card", "cheevo"));
  EXPECT_EQ(SreqAuthenticate("tom", "pw").body().dump(), R"({"msg":9,"username":"tom","password":"pw"})");
}

TEST_F(Protocol, ACardUpdatesEveryModel) {
  backend.deal({Cat::Tabby});
  ASSERT_TRUE(ask(SreqBuyCard(kcard(), 500)));
  // The player starts with 5000 coins, so a card for 500 leaves 4500.
  EXPECT_EQ(Coin::inst().value(), 4500);
  ASSERT_TRUE(ask(SreqCollectCard(kcard())));
  // The card's winnings are not fixed by the test, so the model is compared with the backend's own
  // total.
  EXPECT_EQ(Coin::inst().value(), backend.coins());
  EXPECT_EQ(Level::inst().level(), 2);
  EXPECT_EQ(GameInfo::cardsCollected(), 1);
  EXPECT_TRUE(ConstCat::inst().flagsetCatDiscovered.fSet(1));
  EXPECT_EQ(Kcheevo::getCheevoById(kcard(), static_cast<int>(Achievement::CardsScratched))->cCurrent, 1);
}

TEST_F(Protocol, EnteringMarksThePromotionsTaken) {
  // The number is a set of bits: 2 is binary 10, so the lowest bit, which stands for Review, is
  // clear and the next, Tollbrook, is set.
  backend.editPlayer([](Account& account) { account.promotionsTaken = 2; });
  start();
  EXPECT_FALSE(Kcoinpromo::Review().fDone());
  EXPECT_TRUE(Kcoinpromo::Tollbrook().fDone());
}

// Cards scratched in a tournament are held back from the achievement until the tournament ends.
// With two cards, the count is still 0 after the first and jumps to 2 after the second. Logging in
// to another account and logging out end the mode as well, each checked from a freshly entered
// tournament.
TEST_F(Protocol, ATournamentLastsUntilItsFinalCardOrTheAccountsEnd) {
  backend.enterTournament(2);
  start();
  // This one object is read through all the rounds, which works because nothing clears Kcheevo
  // during the loop.
  const auto scratched = Kcheevo::getCheevoById(kcard(), static_cast<int>(Achievement::CardsScratched));
  EXPECT_FALSE(SreqGameInfo(kcard()).body().has("priceTourney"));
  for (const double cCounted : {0, 2}) {
    backend.deal({Cat::Tabby});
    ASSERT_TRUE(ask(SreqBuyCard(kcard(), 0)));
    // The price of the tournament travels in the body of each purchase, though the card itself
    // costs 0 here.
    EXPECT_EQ(backend.lastBody(Message::BuyCard)["priceTourney"], Json(3000));
    ASSERT_TRUE(ask(SreqCollectCard(kcard())));
    EXPECT_EQ(scratched->cCurrent, cCounted);
  }
  EXPECT_FALSE(TourneyH::inst().fTourneyMode);

  ASSERT_TRUE(ask(SreqEnterTournament(kcard(), 3000)));
  EXPECT_TRUE(TourneyH::inst().fTourneyMode);
  backend.addUser("tom", "whiskers", 5000);
  ASSERT_TRUE(ask(SreqAuthenticate("tom", "whiskers", true)));
  EXPECT_FALSE(TourneyH::inst().fTourneyMode);

  ASSERT_TRUE(ask(SreqEnterTournament(kcard(), 3000)));
  ask(SreqLogOut());
  EXPECT_FALSE(TourneyH::inst().fTourneyMode);
}

// The tournament has four cards and the test plays three, so the backend has no reason to send the
// key by itself; it is in an answer where the test puts it. Both false and null must end the
// tournament, because the client looks at whether the key is there and not at its value.
TEST_F(Protocol, OnlyThePresenceOfTheFinalCardsKeyEndsATournament) {
  backend.enterTournament(4);
  start();
  // Looks the achievement up on each call, because Kcheevo::clear in the loop below throws the
  // list away and a kept pointer would show the old count.
  const auto scratched = [] {
    return Kcheevo::getCheevoById(kcard(), static_cast<int>(Achievement::CardsScratched))->cCurrent;
  };
  // An empty optional leaves the answer as the backend wrote it, while an optional that holds a
  // null Json sets the key to null. The lambda has to return void, since a failing ASSERT_TRUE
  // returns from it without a value.
  const auto playCard = [&](const std::optional<Json>& fFinal) {
    backend.deal({Cat::Tabby});
    ASSERT_TRUE(ask(SreqBuyCard(kcard(), 0)));
    if (fFinal) {
      backend.next(Message::CollectCard).edit([&](Json& reply) { reply.set("fFinalTourneyCard", *fFinal); });
    }
    ASSERT_TRUE(ask(SreqCollectCard(kcard())));
  };
  for (const Json& value : {Json(false), Json()}) {
    SCOPED_TRACE(value.dump());
    const double before = scratched();
    playCard(value);
    EXPECT_FALSE(TourneyH::inst().fTourneyMode);
    EXPECT_GT(scratched(), before) << "the last card counts";
    // The server's tournament goes on, and entering the game again says so.
    Kcheevo::clear();
    ASSERT_TRUE(ask(SreqEnterGame(kcard())));
    ASSERT_TRUE(TourneyH::inst().fTourneyMode);
  }
  const double before = scratched();
  playCard({});
  EXPECT_TRUE(TourneyH::inst().fTourneyMode) << "a card without the key is not the last";
  // The tournament is still on, so this card is held back from the count.
  EXPECT_EQ(scratched(), before);
}

TEST_F(Protocol, ACollectionBelowNothingHoldsNothingBack) {
  // If the -120 were held back like an ordinary collection, the total would read 500 + 120 = 620
  // as long as the debt lives. It must read 500 both before and after the debt is disposed of.
  backend.next(Message::BankCollect).replace(R"({"coin": 500, "coinCollected": -120})"_json);
  const Owner caller;
  // Keeps the debt alive beyond the callback, as a dialog that is still paying out would.
  std::optional<Ref<CoinDebt>> collected;
  Bank::inst().collect(caller, [&collected](Ref<CoinDebt> debt) { collected = std::move(debt); });
  run(0.2s);
  ASSERT_TRUE(collected);
  EXPECT_EQ(Coin::inst().value(), 500) << "while the dialog pays it out";
  (*collected)->dispose();
  EXPECT_EQ(Coin::inst().value(), 500);
}

// The answer is a second late and the logout comes in between, so the card is collected when the
// achievements are already gone. The caller still gets its callback, and the update must neither
// log an error nor bring the list back.
TEST_F(Protocol, ACardCollectedAcrossALogoutLeavesTheAchievementsAlone) {
  backend.deal({Cat::Tabby});
  ASSERT_TRUE(ask(SreqBuyCard(kcard(), 100)));
  backend.next(Message::CollectCard).delay(1s);
  const Owner caller;
  bool collected = false;
  SreqCollectCard(kcard()).send(caller, [&collected](const SretvalJSON&) { collected = true; });
  ask(SreqLogOut());
  run(2s);
  EXPECT_TRUE(collected);
  EXPECT_TRUE(app().takeErrors().empty());
  EXPECT_TRUE(Kcheevo::getRgCheevo(kcard()).empty());
}

// A list and an object with the ids "0" and "1" give the same two achievements. The last two forms
// give none, yet the log of the whole test holds a single line about a wrong form.
TEST_F(Protocol, AchievementsComeAsAListOrByIdAndAnyOtherFormIsLoggedOnce) {
  for (const auto& [cheevo, cCheevo] : std::initializer_list<std::pair<const char*, std::size_t>>{
           {R"([{"cComplete": 5}, {"cComplete": 6}])", 2},
           {R"({"0": {"cComplete": 5}, "1": {"cComplete": 6}})", 2},
           {R"({"one": {"cComplete": 5}})", 0},
           {R"("none")", 0}}) {
    SCOPED_TRACE(cheevo);
    // Without this the model would refuse the second entry, since it may be initialized once only.
    Kcheevo::clear();
    const Json value = Json::parse(cheevo).value();
    backend.next(Message::EnterGame).edit([value](Json& reply) { reply.set("cheevo", value); });
    ask(SreqEnterGame(kcard()));
    const Kcheevo::List rgkcheevo = Kcheevo::getRgCheevo(kcard());
    ASSERT_EQ(rgkcheevo.size(), cCheevo);
    if (cCheevo > 0) {
      EXPECT_EQ(rgkcheevo[1]->cComplete, 6);
    }
  }
  EXPECT_EQ(std::ranges::count_if(app().log(),
                                  [](const std::string& line) {
                                    return line.find("The answer's cheevo is not a list") !=
                                           std::string::npos;
                                  }),
            1);
}

// Each case makes the same request fail with another error. The text to show is looked for in
// plain strings, in strings that hold JSON, in lists, whose parts are joined by line breaks, and
// in details at several depths; what has none of these is shown as it came. A password in the text
// keeps the player logged in, but an invalid session is recognised first: the first case names
// both and still logs out.
TEST_F(Protocol, EachFormOfFailureShowsItsTextAndLogsOutUnlessItIsAboutAPassword) {
  const struct {
    Json error;
    std::string text;
    bool fLogsOut;
  } cases[] = {
      {"x Session Id not valid, Password did not match", "Session Id not valid.", true},
      {"The Password did not match!", "Username/Password does not match.", false},
      {"", "", true},
      {R"(["one","two"])"_json, "one\ntwo", true},
      {R"(["one","a password"])"_json, "one\na password", false},
      {R"({"app42Fault":{"details":"outer"}})", "outer", true},
      {R"({"trace":{"details":"","app42Fault":{"details":"inner"}}})", "inner", true},
      {R"({"trace":null})", R"({"trace":null})", true},
      {"{not JSON", "{not JSON", true},
      {R"({"details":"an object"})"_json, "an object", true},
      {7, "7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error.dump());
    // Each case is checked for exactly one dialog, so what the case before it left must go.
    shown.clear();
    cLogOut = 0;
    backend.next(Message::UserData).refuse(c.error);
    EXPECT_FALSE(ask(SreqUserData()));
    // The player is a guest, who has no password to type unless it is logging in to another account.
    EXPECT_THAT(shown,
                ElementsAre(c.text + (c.fLogsOut ? "  Try again in a moment." : "  Try logging in again.")));
    EXPECT_EQ(cLogOut, c.fLogsOut ? 1 : 0);
  }
}

TEST_F(Protocol, ALogoutThatFailsStillCompletesWithoutAWord) {
  // The two rules queue up: the first logout never reaches the server, and the second is refused.
  // Both still tell the listeners and remove the user.
  backend.next(Message::Logout).dropRequest();
  backend.next(Message::Logout).refuse("No.");
  EXPECT_TRUE(ask(SreqLogOut()));
  EXPECT_TRUE(ask(SreqLogOut()));
  EXPECT_EQ(cLogOut, 2);
  EXPECT_EQ(backend.count(Message::Logout), 2);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(Usr::inst().fCreated());
}

// The fixture has entered already, so the achievements refuse the first answer. Once they are
// cleared, the second answer gets past them and is refused for its foreign docIdGame. Both
// requests fail, but with a log entry only: no dialog and no logout.
TEST_F(Protocol, AModelThatRefusesAnAnswerStopsItQuietly) {
  EXPECT_FALSE(ask(SreqEnterGame(kcard())));
  Kcheevo::clear();
  backend.next(Message::EnterGame).edit([](Json& reply) { reply.set("docIdGame", "another"); });
  EXPECT_FALSE(ask(SreqEnterGame(kcard())));
  EXPECT_THAT(app().takeErrors(), ElementsAre("Should only initialize cheevo once",
                                              "Getting two different docIds for game object"));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(cLogOut, 0);
}

// Both outcomes come due after two seconds, when tom is already logged in. The late tournament
// must not start its mode or take 3000 from his 77 coins, and the lost upgrade, a failure that
// could log its player out, must not log him out.
TEST_F(Protocol, AnOldAccountsLateOutcomesNeverReachTheNext) {
  backend.addUser("tom", "whiskers", 77);
  backend.next(Message::EnterTournament).delay(2s);
  backend.next(Message::BankUpgrade).delay(2s).dropRequest();
  ask(SreqEnterTournament(kcard(), 3000));
  ask(SreqBankUpgrade());
  ASSERT_TRUE(ask(SreqAuthenticate("tom", "whiskers", true)));
  run(3s);
  EXPECT_EQ(Coin::inst().value(), 77);
  EXPECT_FALSE(TourneyH::inst().fTourneyMode);
  EXPECT_EQ(cLogOut, 0);
}

TEST_F(Protocol, TheLogHoldsNoSecret) {
  // Read before the guest registers as tom, while it is certainly the guest's.
  const std::string passwordGuest = Usr::inst().getPasswordGuest().value();
  ASSERT_TRUE(ask(SreqRegisterUser("tom", "tom@example.com", "whiskers")));
  ASSERT_TRUE(ask(SreqAuthenticate("tom", "whiskers")));
  // The failed request adds an error to the log, so the search covers failures as well as good
  // answers.
  backend.next(Message::UserData).fault("Gone.", 400, 1903);
  ask(SreqUserData());

  // These two checks show that requests and errors did reach the log; an empty log would pass the
  // loop below without proving anything.
  EXPECT_TRUE(app().logged("INVALID SESSION ID"));
  EXPECT_TRUE(app().logged(R"("usernameRegister":"tom")"));
  // The session id is searched for both as Usr holds it now and as it was sent on entering,
  // because the logins in between can have replaced it.
  for (const std::string& secret : {passwordGuest, std::string("whiskers"), config.backend.appKey,
                                    config.backend.secretKey, Usr::inst().getSessionId().value(),
                                    backend.lastBody(Message::EnterGame)["sessionId"].text().value()}) {
    EXPECT_FALSE(app().logged(secret)) << secret;
  }
}

// Gives all the listed keys the same odd value at once and sends one request after another, each
// of which must still count as answered. Two of the numbers sit at a limit: 1e308 added to itself
// overflows a double to infinity, from which a subtraction can make NaN, and 2147483647 is the
// largest 32-bit int.
TEST_F(Protocol, NoValueOfAnyKeyBreaksAnAnswer) {
  const Json keys = R"(["level", "percentLevel", "rewards", "coin", "coinCollected", "price", "cats",
      "cCatSlots", "backgrounds", "cheevo", "id", "bitPromo", "bitCatDiscovered", "priceTourney",
      "tourneyInfo", "cardCurrent", "cChoice", "rgwon", "levelBank", "maxHoursInvest", "dtickNow",
      "dtickCurrent", "cardsCollected", "coinGive", "sessionID", "fGuest", "passwordGuest"])"_json;
  for (const Json& value :
       R"([null,true,"x",-1e308,1e308,2147483647,[],[[],1e308,{"coin":1e308}],{"cats":[9]}])"_json
           .elements()) {
    SCOPED_TRACE(value.dump());
    // The username stays valid in all the replies; it is not among the keys that are overwritten.
    Json reply = R"({"username":"tom"})"_json;
    for (const Json& key : keys.elements()) reply.set(key.text().value(), value);
    const auto answered = [&](Message msg, const auto& request) {
      backend.next(msg).replace(reply);
      return ask(request);
    };
    // Each pass enters the game again, which the achievements accept only when they are empty.
    Kcheevo::clear();
    EXPECT_TRUE(answered(Message::CreateGuest, SreqCreateGuest()));
    EXPECT_TRUE(answered(Message::GameInfo, SreqGameInfo(kcard())));
    EXPECT_TRUE(answered(Message::EnterGame, SreqEnterGame(kcard())));
    EXPECT_TRUE(answered(Message::BuyCard, SreqBuyCard(kcard(), 1)));
    EXPECT_TRUE(answered(Message::GameChoice, SreqCatBonus(0, 0)));
    EXPECT_TRUE(answered(Message::CollectCard, SreqCollectCard(kcard())));
    EXPECT_TRUE(answered(Message::CollectCheevo, SreqCollectCheevo(kcard(), 0)));
    EXPECT_TRUE(answered(Message::BankCollect, SreqBankCollect()));
    EXPECT_TRUE(answered(Message::VerifyPurchase, SreqPurchase(kcard(), "", "", 0, "", "")));
    EXPECT_FALSE(std::isnan(Coin::inst().value()));
    EXPECT_FALSE(Bank::inst().getTimeLeftLastCollect()->getStringShort().empty());
    EXPECT_NE(Bank::inst().getUpgrade(), &Kbankupgrade::rg.back());
  }
}

// The board has 80 players. Skipping 50 and asking for 20 gives a page that begins with player51.
// A name on the board gets its rank and the total, (7, 80), and an unknown one gets -1 with the
// same total. The price 3000 in the calls matches the end of the seeded board's name.
TEST_F(Protocol, ScoreboardsAreReadByPageAndRanksAgainstTheLastPlace) {
  backend.seedScoreboard(80, "tourney-0-3000");
  std::vector<ScoreRecord> page;
  App42H::getTopScores(
      appOwner(), [&](const auto& scores) { page = scores; }, kcard(), 50, 20, 3000);
  std::vector<std::pair<int, int>> ranks;
  for (const char* name : {"player7", "nobody"}) {
    App42H::getRank(
        name, kcard(), appOwner(), [&](int rank, int total) { ranks.emplace_back(rank, total); }, 3000);
  }
  backend.setScore("tom", 42);
  double score = 0;
  App42H::getScore("tom", kcard(), appOwner(), [&](double value) { score = value; });
  // The callbacks write to the locals above by reference, so the answers have to arrive before the
  // test returns.
  run(1s);

  ASSERT_EQ(page.size(), 20U);
  EXPECT_EQ(page.front().userName, "player51");
  EXPECT_THAT(ranks, ElementsAre(std::pair(7, 80), std::pair(-1, 80)));
  EXPECT_EQ(score, 42);
}

TEST_F(Protocol, APasswordResetCallsBackOnlyWhenItWorked) {
  backend.addUser("tom", "whiskers");
  int cReset = 0;
  // Both requests go out together. The unknown name leads to a dialog with the server's reason and
  // no callback, so the counter ends at 1.
  for (const char* name : {"nobody", "tom"}) App42H::resetPassword(name, appOwner(), [&] { ++cReset; });
  run(1s);
  EXPECT_EQ(cReset, 1);
  EXPECT_THAT(
      shown, ElementsAre(
                 "Sorry, there was an error resetting your password. No registered player has that username.",
                 testing::StartsWith("Your password has been successfully reset")));
}

}  // namespace
}  // namespace purr::test
