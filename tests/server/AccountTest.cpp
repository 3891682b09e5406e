#include <SQLiteCpp/SQLiteCpp.h>

#include "Player.h"
#include "server/AccountStore.h"

namespace purr::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountTest : public ServerTest {
 protected:
  /// Registers each name anew: one with no refusal given registers as itself; any other is refused with a
  /// text that holds that refusal and asks for another name to go with the password.
  void expectRegistrations(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [name, wrong] : cases) {
      Player newcomer(server);
      const Json reply = newcomer.registerAs(name);
      if (wrong.empty()) {
        EXPECT_EQ(reply["username"], name) << reply.dump();
      } else {
        EXPECT_THAT(reply, IsRefused(wrong)) << name;
        EXPECT_THAT(reply, IsRefused("password")) << name;
      }
    }
  }
};

TEST_F(AccountTest, AGuestLogsBackInWithItsPasswordAfterALogout) {
  const Json guest = player.login;
  EXPECT_TRUE(guest["fGuest"].boolean());
  EXPECT_FALSE(guest.has("fStarterBought"));
  EXPECT_EQ(player.send(Message::UserData)["coin"].number(), 5000);

  player.send(Message::Logout);
  EXPECT_THAT(player.send(Message::UserData), IsRefused("Session Id not valid"));
  EXPECT_THAT(player.authenticate(guest["username"], "guessed"), IsRefused("Password did not match"));
  EXPECT_THAT(player.authenticate(guest["username"], Json()), IsRefused("Password did not match"));
  EXPECT_THAT(player.authenticate("nobody", "guessed"), IsRefused("Password did not match"));

  EXPECT_EQ(player.authenticate(guest["username"], guest["passwordGuest"])["docId"], guest["docId"]);
  EXPECT_FALSE(player.enter().has("error"));
}

TEST_F(AccountTest, RegisteringKeepsAGuestsProgressAndPaysOnce) {
  const Json guest = player.login;
  server.deal({Cat::Empty, Cat::Fire});
  player.play(100);
  server.deal({});
  player.buy(300);
  const Json collectUnderWay = player.body(Message::CollectCard);

  const Json user = player.registerAs("tom");
  EXPECT_EQ(user["coin"].number(), 5000 - 300 + 2000);
  EXPECT_FALSE(user["fGuest"].boolean());
  EXPECT_FALSE(user.has("passwordGuest"));
  EXPECT_EQ(server.ask(collectUnderWay)["cardsCollected"].integer(), 2);
  EXPECT_THAT(player.registerAs("tom2"), IsRefused("already registered"));

  const auto ranking = server.handle(
      TestServer::signedRequest("/scoreboard/top", R"({"body":{"board":"alltime0","offset":0,"max":9}})"));
  EXPECT_THAT(ranking.body, AllOf(HasSubstr("tom"), Not(HasSubstr("guest"))));
  EXPECT_THAT(server.player().passwordHash, testing::StartsWith("$argon2"));
  EXPECT_THAT(player.authenticate("tom", guest["passwordGuest"]), IsRefused("Password did not match"));
  EXPECT_EQ(player.authenticate("Tom", "whiskers")["docId"], guest["docId"]);
}

TEST_F(AccountTest, RegisteringFromTheStartScreenMakesANewAccount) {
  const Json guest = player.login;
  player.send(Message::Logout);
  const Json user = player.registerAs("robert'); DROP TABLE accounts;", "whiskers", false);
  EXPECT_NE(user["docId"], guest["docId"]);
  EXPECT_EQ(user["coin"].number(), 5000);
  EXPECT_EQ(player.send(Message::UserData)["username"], user["username"]);
}

TEST_F(AccountTest, ARefusedRegistrationSaysWhatIsWrongAndMentionsThePasswordSoThatTheGuestStaysIn) {
  for (const char* name : {"tom", "Émile", "Alice", "Bob", "Ali ce"}) server.addUser(name, "whiskers");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"TOM", "already taken"},
      {"émile", "already taken"},
      {"É\u200dMILE", "invisible"},
      {"Ａlice", "already taken"},
      {"\u0410lice", "looks too much like"},  // a Cyrillic A
      {"AIice", "looks too much like"},       // a capital i
      {"aIice", "looks too much like"},
      {"\u0412ob", "looks too much like"},  // a Cyrillic capital Ve
      {"Ali  ce", "looks too much like"},
      {"Ali\u2800ce", "looks too much like"},  // a Braille blank
      {"Ali\u3164ce", "already taken"},        // a Hangul filler, which draws nothing between letters
      {"Ali\u200bce", "invisible"},
      {"\u202eAlice", "invisible"},
      {"a\nb", "invisible"},
      {" Alice", "begin or end with a space"},
      {"Alice\u00a0", "begin or end with a space"},
      {"Alice\u2800", "begin or end with a space"},
      {"\u3164Alice", "begin or end with a space"},
      {"Alice \ufe0f", "begin or end with a space"},  // behind a variation selector
      {"\ufe0f Alice", "begin or end with a space"},
      {"Alice \u034f", "begin or end with a space"},  // behind a grapheme joiner
      {"\u00a0\ufe0f", "choose a username"},
      {"  ", "choose a username"},
      {"\u2800", "choose a username"},
      {"\u2800 \u3164", "choose a username"},
      {"loser", "reserved"},
      {"L\u03bfser", "reserved"},  // a Greek o
      {"guest99", "reserved"},
      {"guestI", "reserved"},       // a capital i, like the digit one
      {"gu\u0435st7", "reserved"},  // a Cyrillic e
      {"", "choose a username"},
      {"\u3164", "choose a username"},
      {"\ufe0fbob", "begin with a mark"},  // a variation selector, which draws nothing, first
      {"\u034fbob", "begin with a mark"},  // a grapheme joiner
      {"123456789012345678901234567890123", "at most 32 characters"},
  };
  for (const auto& [name, wrong] : cases) {
    const Json refusal = player.registerAs(name);
    EXPECT_THAT(refusal, IsRefused(wrong)) << name;
    EXPECT_THAT(refusal, IsRefused("password")) << name;
  }
  EXPECT_THAT(player.registerAs("felix", "short"), IsRefused("Password"));
  EXPECT_TRUE(server.player().guest);
  EXPECT_EQ(server.coins(), 5000);

  EXPECT_EQ(player.registerAs("Émilie")["username"], "Émilie");
  EXPECT_EQ(player.authenticate("ÉMILE", "whiskers")["username"], "Émile");
}

TEST_F(AccountTest, NamesAsEveryScriptWritesThemAreTakenAndNamesThatDrawAlikeAreNot) {
  server.addUser("alice", "whiskers");
  server.addUser("ALICE BOB", "whiskers");
  const std::string piledUp = "a" + [] {
    std::string marks;
    for (int mark = 0; mark < 31; ++mark) marks += mark % 2 == 0 ? "\u0301" : "\u0323";
    return marks;
  }();
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Αλέξανδρος", ""},
      {"Zażółć Gęślą", ""},
      {"Nguyễn Thị Ánh", ""},
      {"Tra\u0302\u0300n Va\u0306n", ""},  // Vietnamese with its marks apart
      {"ねこ好き さくら", ""},
      {"王小明", ""},
      {"김민준", ""},
      {"محمد 2024 علي", ""},
      {"مُحَمَّد", ""},
      {"דוד 7 כהן", ""},
      {"בְּרֵאשִׁ֖ית", ""},  // points and a cantillation mark
      {"श्रीनिवास", ""},
      {"क्\u200dषमा", ""},  // a joiner after a virama asks for a half form
      {"สมศักดิ์", ""},
      {"😺🐾 👍🏽", ""},
      {"می\u200cخواهم", ""},                           // Persian keeps two letters unjoined
      {"👨\u200d👩\u200d👧", ""},                         // a family
      {"❤\ufe0f\u200d🔥 👩🏽\u200d💻", ""},  // a joiner behind a variation selector and a skin tone
      {"علي sam", ""},
      {"a\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030a", ""},  // as many marks as a letter may carry
      {"a\u04cfice", "looks too much like"},                      // a Cyrillic palochka, drawn as "l"
      {"\ua4eelice bob", "looks too much like"},                  // a Lisu A, which has no small form
      {"\ua4eelice", "looks too much like"},
      {"ali\u3164ce", "already taken"},
      {piledUp, "more than 8 marks on one letter"},
      {"e\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030a\u030b", "more than 8 marks"},
      {"al\u200dice", "invisible"},
      {"al\u200cice", "invisible"},
      {"😺\u200d", "invisible"},
      {"\u200dمحمد", "invisible"},
      {"محمد\u200csam", "invisible"},  // nothing to keep apart from a Latin letter
  };
  expectRegistrations(cases);
}

TEST_F(AccountTest, NamesThatReadAlikeInTheirOwnScriptAreRefusedAndGuestNumbersInAnyDigits) {
  for (const char* name : {"alice", "bob", "محمد"}) server.addUser(name, "whiskers");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"ᴀlice", "looks too much like"},  // a small capital A
      {"ʙob", "looks too much like"},    // a small capital B
      {"Bᴏʙ", "looks too much like"},
      {"al\u1da6ce", "looks too much like"},              // a raised small capital I
      {"م\u0640ح\u0640م\u0640د", "looks too much like"},  // tatweels, which only stretch the joins
      {"محمد\u0640", "looks too much like"},
      {"Ꭺlice", "looks too much like"},  // a Cherokee A
      {"guest١٢", "reserved"},           // Arabic-Indic digits
      {"guest۱۲", "reserved"},           // Persian digits
      {"guest१२", "reserved"},           // Devanagari digits
      {"guest１２", "reserved"},
      {"അവന്\u200d", ""},  // the old spelling of a chillu, with a joiner after the virama, then its new one
      {"അവൻ", "looks too much like"},
      {"guest١a", ""},
      {"guest", ""},
      {"guestbook", ""},
      {"guestlol", "reserved"},  // reads like "guest101"
      {"अंकित", ""},
      {"ស្រី", ""},
      {"ـ", ""},  // a tatweel alone still shows a stroke
      {"محمدي", ""},
      {"alicia", ""},
      {"ക്ക\u200d", "invisible"},  // a joiner that follows no virama
      {"user١٢", ""},             // beside "user12": only a guest's number reads alike in any digits
      {"user12", ""},
      {"élise", ""},  // beside "elise": only small capitals read as their letter
      {"elise", ""},
      // A mark first has no letter to stand on; after one, it still may.
      {"\u05b4\u05b4", "begin with a mark"},
      {"\u0301alice", "begin with a mark"},
      {"\u0e34\u0e34", "begin with a mark"},
      {"e\u0301mile", ""},
      {"t\ufe0fom", ""},      // a variation selector after a letter
      {"1\ufe0f\u20e3", ""},  // a keycap
      // Eight Thai vowels piled on one letter.
      {"\u0e01\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34", ""},
  };
  expectRegistrations(cases);
}

TEST_F(AccountTest, ANameOfStretchingStrokesAloneIsItsOwnAndNoEmptyNameLogsIntoIt) {
  server.addUser("\u0640", "whiskers");
  EXPECT_THAT(player.authenticate("", "whiskers"), IsRefused("Password did not match"));
  EXPECT_EQ(player.authenticate("\u0640", "whiskers")["username"], "\u0640");
  for (const char* name : {"\u0640\u0640", "\u0640 \u0640", "\u0640\u0640\u0640\u0640"}) {
    Player newcomer(server);
    EXPECT_EQ(newcomer.registerAs(name)["username"], name) << name;
  }
  Player newcomer(server);
  EXPECT_THAT(newcomer.registerAs("\u0640"), IsRefused("already taken"));
}

TEST(AccountStoreTest, AnAccountWhoseKeysAreEmptyIsFoundByNoOtherName) {
  server::Database database("");
  server::AccountStore store(database);
  database.transact([&] {
    server::Account alice = store.create();
    alice.guest = false;
    alice.username = "alice";
    store.save(alice);
    database.sql().exec("UPDATE accounts SET lookalike = '', lookalike_written = ''");
  });
  EXPECT_FALSE(store.findByName(""));
  EXPECT_FALSE(store.findByName("\u3164"));
  ASSERT_TRUE(store.findByName("alice"));
}

TEST(AccountStoreTest, NamesKeyedByAnEarlierRuleAreKeyedAnewWhenTheStoreOpens) {
  server::Database database("");
  {
    server::AccountStore store(database);
    database.transact([&] {
      server::Account alice = store.create();
      alice.guest = false;
      alice.username = "ALICE";
      store.save(alice);
    });
  }
  database.transact([&] {
    database.sql().exec(
        "UPDATE accounts SET lookalike = 'an old key', lookalike_written = 'an old key'; "
        "UPDATE facts SET value = 'an earlier rule'");
  });
  server::AccountStore reopened(database);
  const auto found = reopened.findByName("\ua4eelice");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->username, "ALICE");
}

TEST_F(AccountTest, ANameIsMeasuredInCharactersNotBytes) {
  // The longest that is taken, in bytes of one and of two.
  for (const std::string name : {"Котофей Котофеевич Мурлыкин", "12345678901234567890123456789012",
                                 "Котофей Котофеевич Мурлыкин Коты"}) {
    Player newcomer(server);
    EXPECT_EQ(newcomer.registerAs(name)["username"].text(), name);
  }
}

TEST_F(AccountTest, APasswordIsMeasuredInCharactersNotBytes) {
  // Five characters in ten bytes are too few, as the client's form counts them.
  EXPECT_THAT(player.registerAs("felix", "Котик"), IsRefused("at least 6 characters"));
  EXPECT_EQ(player.registerAs("felix", "Котики")["username"], "felix");
  EXPECT_EQ(player.authenticate("felix", "Котики")["username"], "felix");
}

TEST_F(AccountTest, ASessionOpensOnlyItsOwnAccount) {
  Player other(server);
  for (const Json& session : {other.login["sessionID"], Json("made up"), Json()}) {
    EXPECT_THAT(player.send(Message::CoinPromo, {{"bit", 0}, {"sessionId", session}}),
                IsRefused("Session Id not valid"));
    EXPECT_TRUE(player.send(Message::GameInfo, {{"sessionId", session}}).has("cats"));
  }
  EXPECT_THAT(player.send(Message::UserData, {{"username", other.login["username"]}}), IsRefused("Session"));
  EXPECT_THAT(player.send(Message::UserData, {{"docId", other.login["docId"]}}), IsRefused("Session"));
  EXPECT_THAT(player.send(Message::EnterGame, {{"docIdGame", other.enter()["docIdGame"]}}),
              IsRefused("another"));
}

TEST_F(AccountTest, AResetMailsANewPasswordAndRetiresTheOld) {
  const auto reset = [this](const Json& name) {
    const Json call = Json::object({{"body", Json::object({{"userName", name}})}});
    return server.handle(TestServer::signedRequest("/user/reset-password", call.dump()));
  };
  server.addUser("tom", "whiskers");
  EXPECT_EQ(reset("").status, 400);
  EXPECT_EQ(reset(player.login["username"]).status, 400);
  const auto response = reset("tom");

  ASSERT_EQ(server.outbox().size(), 1U);
  const std::string mail = server.outbox()[0];
  const std::string password = mail.substr(mail.rfind(' ') + 1, 12);
  EXPECT_THAT(mail, HasSubstr("To: tom@example.com"));
  EXPECT_THAT(response.body, Not(HasSubstr(password)));
  EXPECT_THAT(player.authenticate("tom", "whiskers"), IsRefused("Password did not match"));
  EXPECT_TRUE(player.authenticate("tom", password).has("sessionID"));
}

TEST_F(AccountTest, AChangedPasswordClosesEverySessionThatTheOldOneOpened) {
  const Json guest = player.login;
  Player elsewhere(server);
  elsewhere.authenticate(guest["username"], guest["passwordGuest"]);
  player.registerAs("vera");
  EXPECT_THAT(elsewhere.send(Message::UserData), IsRefused("Session Id not valid"));
  EXPECT_EQ(player.send(Message::UserData)["username"], "vera");

  elsewhere.authenticate("vera", "whiskers");
  const Json reset = Json::object({{"body", Json::object({{"userName", "vera"}})}});
  EXPECT_EQ(server.handle(TestServer::signedRequest("/user/reset-password", reset.dump())).status, 200);
  for (Player* device : {&player, &elsewhere}) {
    EXPECT_THAT(device->send(Message::UserData), IsRefused("Session Id not valid"));
  }
}

TEST_F(AccountTest, ACallThatIsForgedOrMalformedFailsAndChangesNothing) {
  const auto good = TestServer::gameRequest(player.body(Message::CoinPromo, {{"bit", 0}}));
  const auto other = TestServer::gameRequest(player.body(Message::CoinPromo, {{"bit", 1}}));
  const std::vector<std::pair<server::ApiRequest, int>> cases{
      {{good.path, good.appKey, "", good.body}, 401},
      {{good.path, good.appKey, other.signature, good.body}, 401},
      {{good.path, "another app", good.signature, good.body}, 401},
      {{"/scoreboard/top", good.appKey, good.signature, good.body}, 401},
      {TestServer::signedRequest("/code/other", good.body), 404},
      {TestServer::signedRequest(good.path, good.body + std::string(20'000, ' ')), 413},
      {TestServer::signedRequest(good.path, "{\xff"), 400},
      {TestServer::signedRequest(good.path, R"({"body":[12]})"), 400},
      {TestServer::signedRequest(good.path, std::string(8'000, '[') + std::string(8'000, ']')), 400},
  };
  for (const auto& [request, status] : cases) {
    const auto response = server.handle(request);
    EXPECT_EQ(response.status, status) << response.body;
    EXPECT_TRUE(Json::parse(response.body).value_or(Json())["app42Fault"]["details"].text());
  }
  // The client numbers three requests that it never sends; the server knows none of them.
  for (const Message unknown :
       {Message::BankData, Message::DeviceLogin, Message::CollectTourneyWinnings, static_cast<Message>(13)}) {
    EXPECT_THAT(player.send(unknown), IsRefused("does not know"));
  }
  EXPECT_THAT(player.send(Message::EnterGame, {{"card", 1}}), IsRefused("kind of card"));
  EXPECT_EQ(server.coins(), 5000);
}

}  // namespace
}  // namespace purr::test
