// Holds the tables of docs/backend.md against the built-in server and the client, so that a backend written
// from that page alone plays the same game.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "TestPaths.h"
#include "game/card/cat/KbackgroundCat.h"
#include "game/card/cat/Kcat.h"
#include "game/data/Bank.h"
#include "game/data/Coin.h"
#include "game/data/Kbankupgrade.h"
#include "game/data/Kcheevo.h"
#include "game/data/Kcoinpromo.h"
#include "game/helpers/pay/Kbuybag.h"
#include "game/messaging/SreqAuthenticate.h"
#include "game/messaging/SreqBankCollect.h"
#include "game/messaging/SreqBankUpgrade.h"
#include "game/messaging/SreqBuyCard.h"
#include "game/messaging/SreqCoinPromo.h"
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
#include "server/ApiServer.h"
#include "server/Player.h"
#include "server/RandomDealer.h"
#include "server/Refusal.h"
#include "server/Rules.h"
#include "support/game/GameTest.h"

namespace purr::test {
namespace {

using namespace game;
namespace rules = server::rules;

/// A table of the page: its header's cells, and each row's cells with the line it came from.
struct Table {
  struct Row {
    std::vector<std::string> cells;
    // The line as it stands on the page, for messages and for searches that need more than one
    // cell.
    std::string line;

    /// The cell under `column`, without its backticks.
    [[nodiscard]] const std::string& operator[](std::size_t column) const { return cells.at(column); }
    // Takes out the commas of grouped numbers, so "10,000" gives 10000. A cell that does not begin
    // with a number makes stod throw, so call this on numeric columns.
    [[nodiscard]] double number(std::size_t column) const {
      std::string digits = cells.at(column);
      std::erase(digits, ',');
      return std::stod(digits);
    }
  };
  std::vector<std::string> header;
  std::vector<Row> rows;
};

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A blank text has no first letter, and substr would throw if it were given npos as its start.
  if (first == std::string_view::npos) return {};
  // For "  ab " the first letter is at 2 and the last at 3, which gives a length of 2.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> cellsOf(std::string_view line) {
  std::vector<std::string> cells;
  // The line must begin with "|", as readTables makes sure. Without that bar and the closing one,
  // "| a | `b` |" gives "a" and "b" and no empty cells at the ends.
  line.remove_prefix(1);
  if (line.ends_with('|')) line.remove_suffix(1);
  for (std::size_t start = 0;;) {
    // After the last bar this is npos, and substr then takes what is left. A bar inside a cell
    // splits it too, even between backticks.
    const std::size_t end = line.find('|', start);
    std::string cell = trimmed(line.substr(start, end - start));
    std::erase(cell, '`');
    cells.push_back(std::move(cell));
    // The cell is added before this test, so a line gives at least one cell.
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

/// Every table of the page: runs of lines that begin with "|", whose second line is the ruler.
std::vector<Table> readTables() {
  // A page that cannot be opened reads as one without tables, which tableHeaded then reports.
  std::ifstream page(std::string(kSourceDir) + "/docs/backend.md");
  std::vector<Table> tables;
  bool inTable = false;
  for (std::string line; std::getline(page, line);) {
    if (!line.starts_with('|')) {
      // A line without a leading bar ends the table, so two tables need such a line between them
      // or the second header would be read as a row.
      inTable = false;
    } else if (!inTable) {
      tables.push_back({.header = cellsOf(line)});
      // Makes the next line with a bar part of this table and not a new header.
      inTable = true;
    } else if (line.find_first_not_of("|-: ") != std::string::npos) {
      // The ruler holds nothing but bars, dashes, colons and spaces and is left out by the test
      // above, and so is a row of blank or dashed cells. The cells are built first and the whole
      // line is kept beside them.
      tables.back().rows.push_back({cellsOf(line), line});
    }
  }
  return tables;
}

/// The one table whose header is `header`; fails the test when the page has none.
Table tableHeaded(const std::vector<std::string>& header) {
  const std::vector<Table> tables = readTables();
  // The cells must be equal in text and order, so a renamed or moved column on the page fails here
  // and is not read as another one. Of two tables with the same header the first is taken.
  const auto found = std::ranges::find(tables, header, &Table::header);
  if (found == tables.end()) {
    // ASSERT macros return nothing and cannot be used in a function that returns a value, so the
    // failure is added by hand. The empty table then lets the caller finish.
    ADD_FAILURE() << "docs/backend.md has no table headed " << testing::PrintToString(header);
    return {};
  }
  // Without rows the checks of forEachRow would not run and the test would pass unseen.
  EXPECT_FALSE(found->rows.empty());
  return *found;
}

/// Runs `check` on each row, naming the row in every failure.
void forEachRow(const Table& table, const std::function<void(const Table::Row&)>& check) {
  for (const Table::Row& row : table.rows) {
    // The trace lasts until the end of the round and so covers the failures inside the check. A
    // failed ASSERT there leaves just that call, and the next rows are still checked.
    SCOPED_TRACE("docs/backend.md: " + row.line);
    check(row);
  }
}

// Splits a cell at its commas and keeps the order: "a, b" gives "a" and "b". A blank cell gives no
// keys, which is how the page says that a request has none of its own.
std::vector<std::string> keysIn(const std::string& cell) {
  std::vector<std::string> keys;
  for (std::size_t start = 0; start < cell.size();) {
    // Without a further comma this is the cell's size and not npos, so the step past it ends the
    // loop and does not wrap round to 0.
    const std::size_t end = std::min(cell.find(',', start), cell.size());
    if (std::string key = trimmed(std::string_view(cell).substr(start, end - start)); !key.empty()) {
      keys.push_back(std::move(key));
    }
    start = end + 1;
  }
  return keys;
}

/// The page's running text, its tables and code blocks included.
std::string pageText() {
  std::ifstream page(std::string(kSourceDir) + "/docs/backend.md");
  return {std::istreambuf_iterator<char>(page), {}};
}

/// The first code block after the line that holds `lead`, or nothing.
std::string blockAfter(const std::string& lead) {
  const std::string page = pageText();
  // The opening fence must end its line at once; one with the name of a language behind it does
  // not match.
  const std::string fence = "```\n";
  const std::size_t at = page.find(lead);
  if (at == std::string::npos) return {};
  const std::size_t open = page.find(fence, at);
  if (open == std::string::npos) return {};
  const std::size_t close = page.find("\n```", open + fence.size());
  if (close == std::string::npos) return {};
  // Takes the last line's break along. With the fence at 10 and the closing break at 20, it starts
  // at 14 and is 20 + 1 - 10 - 4 = 7 long, which ends with position 20.
  return page.substr(open + fence.size(), close + 1 - open - fence.size());
}

/// The first row of the page whose first cell is `first`; an empty one when there is none.
Table::Row rowStarting(const std::string& first) {
  for (const Table& table : readTables()) {
    for (const Table::Row& row : table.rows) {
      // Backticks are already gone from the cells, so `first` is given without them.
      if (row[0] == first) return row;
    }
  }
  ADD_FAILURE() << "docs/backend.md has no row for " << first;
  // The empty row has no cells, and reading one would throw. The callers use its line, which is
  // then blank and gives 0 digits.
  return {};
}

/// The N of "N lower-case hexadecimal digits" in `cell`, or 0.
std::size_t hexDigitsIn(const std::string& cell) {
  static const std::regex digits(R"((\d+) lower-case hexadecimal digits)");
  std::smatch found;
  // A 0 does not match by accident, because the caller's test for hexadecimal text asks for more
  // than 0 digits.
  return std::regex_search(cell, found, digits) ? std::stoul(found[1]) : 0;
}

/// A text that the server refuses or fails with, and a pattern in which each "{}" of its format stands for
/// any words.
struct ServerText {
  std::string text;
  std::regex pattern;
};

std::string escapedForRegex(const std::string& text) {
  // Puts a backslash before characters with a meaning in a pattern, so that a full stop in a
  // refusal matches just a full stop.
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, "\\$&");
}

std::vector<ServerText> serverRefusals() {
  // The texts are escaped before the search for placeholders, so the mark to look for is the
  // escaped form of "{}".
  static const std::string placeholder = escapedForRegex("{}");
  std::vector<ServerText> texts;
  for (const server::RefusalText& refusal : server::kRefusals) {
    std::string pattern = escapedForRegex(std::string(refusal.text));
    // Replaces one mark in each round. What it puts in contains no mark, so the loop comes to an
    // end.
    for (std::size_t mark; (mark = pattern.find(placeholder)) != std::string::npos;) {
      pattern.replace(mark, placeholder.size(), ".+");
    }
    texts.push_back({std::string(refusal.text), std::regex(pattern)});
  }
  return texts;
}

/// The quoted texts in the page's columns of refusals and faults, each with the row it came from.
std::vector<std::pair<std::string, std::string>> pageRefusals() {
  // The raw string needs a delimiter of its own, because the pattern contains a bracket followed
  // by a quote, which would end a plain one.
  static const std::regex quoted(R"re("([^"]+)")re");
  static const std::set<std::string> columns{"error", "errorMessage", "details", "refusal"};
  std::vector<std::pair<std::string, std::string>> texts;
  for (const Table& table : readTables()) {
    for (std::size_t column = 0; column < table.header.size(); ++column) {
      // A table may have several of these columns or none, and quoted words under other headers
      // are not taken for refusals.
      if (!columns.contains(table.header[column])) continue;
      for (const Table::Row& row : table.rows) {
        const std::string& cell = row[column];
        for (std::sregex_iterator at(cell.begin(), cell.end(), quoted), end; at != end; ++at) {
          // Copies the match into a string, since it points into a table that ends with the loop.
          texts.emplace_back((*at)[1], row.line);
        }
      }
    }
  }
  return texts;
}

class BackendPage : public GameTest {
 protected:
  BackendPage() {
    // Set before the start, whose GameInfo reply is the first to be caught. The reply is kept as
    // the server gave it, apart from what the client makes of it.
    backend.every(Message::GameInfo).edit([this](Json& reply) { gameInfo = reply; });
    startModels();
  }

  /// The body that the client builds for the request `msg`.
  Json bodyOf(int msg) {
    // Most bodies are built without sending anything, and the arguments are samples: the tests
    // look at the keys. There is no default branch, so a number that has no request here ends in
    // the failure at the bottom.
    const Kcard& kcard = Kcard::Purrvana();
    switch (static_cast<Message>(msg)) {
      // clang-format off
      case Message::BuyCard:         return SreqBuyCard(kcard, 100).body();
      case Message::GameInfo:        return SreqGameInfo(kcard).body();
      case Message::CreateGuest:     return SreqCreateGuest().body();
      case Message::CollectCard:     return SreqCollectCard(kcard).body();
      case Message::GameChoice:      return SreqCatBonus(0, 0).body();
      case Message::EnterGame:       return SreqEnterGame(kcard).body();
      case Message::CollectCheevo:   return SreqCollectCheevo(kcard, 0).body();
      case Message::RegisterUser:    return SreqRegisterUser("tom", "tom@example.com", "whiskers").body();
      case Message::UserData:        return SreqUserData().body();
      case Message::Authenticate:    return SreqAuthenticate("tom", "whiskers").body();
      case Message::BankCollect:     return SreqBankCollect().body();
      case Message::VerifyPurchase:  return SreqPurchase(kcard, "0_buybag", "t", 1, "o", "android").body();
      case Message::CoinPromo:       return SreqCoinPromo(Kcoinpromo::Review()).body();
      case Message::BankUpgrade:     return SreqBankUpgrade().body();
      case Message::EnterTournament: return SreqEnterTournament(kcard, 3000).body();
      // clang-format on
      case Message::Logout: {
        const Owner caller;
        // The body is read from the backend's log, so this request is really sent, and the run
        // gives it time to arrive. The caller lives until the return, long enough for that.
        // Afterwards the player is logged out, so a test has to ask for this body last.
        SreqLogOut().send(caller, {});
        run(0.2s);
        return backend.lastBody(Message::Logout);
      }
      case Message::BankData:
      case Message::DeviceLogin:
      case Message::CollectTourneyWinnings:
        break;
    }
    ADD_FAILURE() << "no request " << msg;
    return {};
  }

  // Still holds the server's reply after the app has been stopped.
  Json gameInfo;
};

TEST_F(BackendPage, TheCatsAreTheOnesTheServerDealsAndTheClientKnows) {
  const Table table = tableHeaded({"id", "cat", "name", "percentPay", "marble", "middle marbles"});
  // Ties the page's names to the client's constants, so a row must match the constant with that
  // meaning and not merely some cat with its id.
  const std::map<std::string, Kcat> clientCats{
      {"Empty", Kcat::Empty},       {"Tabby", Kcat::Tabby},  {"Black", Kcat::Black},
      {"Siamese", Kcat::Siamese},   {"Cool", Kcat::Cool},    {"Dapper", Kcat::Dapper},
      {"Fire", Kcat::Fire},         {"Angel", Kcat::Angel},  {"Rainbow", Kcat::Rainbow},
      {"Galactic", Kcat::Galactic}, {"Golden", Kcat::Golden}};
  // The rows are checked one by one below, so the equal counts are what shows that the page leaves
  // out no cat of the client or the server.
  EXPECT_EQ(table.rows.size(), Kcat::kCount);
  EXPECT_EQ(gameInfo["cats"].elements().size(), table.rows.size());
  forEachRow(table, [&](const Table::Row& row) {
    const int id = std::stoi(row[0]);
    // Ends this row before at() would throw on a name that the map lacks.
    ASSERT_TRUE(clientCats.contains(row[1]));
    EXPECT_EQ(clientCats.at(row[1]).id(), id);
    // The reply lists the cats by id from 0, so the id serves as the index here and in the
    // server's rules.
    const Json cat = gameInfo["cats"].at(id);
    EXPECT_EQ(cat["name"].text(), row[2]);
    EXPECT_EQ(Kcat::fromId(id)->name(), row[2]);
    EXPECT_EQ(cat["percentPay"].number(), row.number(3));
    EXPECT_EQ(Kcat::fromId(id)->percentPay(), row.number(3));
    EXPECT_EQ(cat["marble"].number(), row.number(4));
    EXPECT_EQ(rules::kCats.at(id).marblesMiddle, row.number(5));
  });
}

TEST_F(BackendPage, TheBackgroundsAreTheServersAndTheClientsOwnUntilItHearsThem) {
  const Table table = tableHeaded({"id", "background", "price"});
  const std::map<std::string, KbackgroundCat> clientBackgrounds{{"Spring", KbackgroundCat::Spring},
                                                                {"Home", KbackgroundCat::Home},
                                                                {"Winter", KbackgroundCat::Winter},
                                                                {"Fall", KbackgroundCat::Fall},
                                                                {"Space", KbackgroundCat::Space}};
  EXPECT_EQ(gameInfo["backgrounds"].elements().size(), table.rows.size());
  // A bare start has no reply from the server, so the prices compared below are the client's own.
  // The captured reply supplies the server's side.
  kill();
  startBare();
  forEachRow(table, [&](const Table::Row& row) {
    const int id = std::stoi(row[0]);
    ASSERT_TRUE(clientBackgrounds.contains(row[1]));
    const KbackgroundCat kbackground = clientBackgrounds.at(row[1]);
    EXPECT_EQ(kbackground.id(), id);
    // Background ids start at 1 and the list at 0.
    EXPECT_EQ(gameInfo["backgrounds"].at(id - 1)["price"].number(), row.number(2));
    EXPECT_EQ(kbackground.coinCard(), row.number(2));
    // The client can find a background by its price, which needs the prices to differ from one
    // another.
    EXPECT_EQ(KbackgroundCat::fromCoin(row.number(2)), kbackground);
  });
}

TEST_F(BackendPage, TheAchievementsAreTheOnesANewPlayerIsGiven) {
  const Table table = tableHeaded({"id", "counts", "first goal", "first reward", "first desc"});
  const Kcheevo::List rgkcheevo = Kcheevo::getRgCheevo(Kcard::Purrvana());
  EXPECT_EQ(rgkcheevo.size(), table.rows.size());
  EXPECT_EQ(rules::kAchievements.size(), table.rows.size());
  forEachRow(table, [&](const Table::Row& row) {
    const auto id = static_cast<std::size_t>(std::stoi(row[0]));
    // The id is used as an index below, so a row past the end must stop here.
    ASSERT_LT(id, rgkcheevo.size());
    // A new player has counted nothing yet, so goal and reward are those of the first stage.
    EXPECT_EQ(rgkcheevo[id]->cCurrent, 0);
    EXPECT_EQ(rgkcheevo[id]->cComplete, row.number(2));
    EXPECT_EQ(rgkcheevo[id]->coinReward, row.number(3));
    EXPECT_EQ(rgkcheevo[id]->desc, row[4]);
  });
}

TEST_F(BackendPage, EachBankLevelCostsAndPaysWhatThePageSays) {
  const Table table = tableHeaded({"levelBank", "multiplier", "price"});
  // One row more than there are upgrades, because level 0 is what a player has without buying any.
  EXPECT_EQ(table.rows.size(), Kbankupgrade::rg.size() + 1);
  // The coins are set at the server, and the client learns of them through the next request.
  // Without it the first difference below would be taken from the old balance.
  backend.setCoins(10'000'000);
  ASSERT_TRUE(ask(SreqUserData()));
  forEachRow(table, [&](const Table::Row& row) {
    const int level = std::stoi(row[0]);
    // Gives null for level 0, which the two branches below tell apart.
    const Kbankupgrade* upgrade = Kbankupgrade::fromLevel(level);
    if (level == 0) {
      EXPECT_EQ(upgrade, nullptr);
      EXPECT_EQ(row.number(1), 1);
    } else {
      ASSERT_NE(upgrade, nullptr);
      EXPECT_EQ(upgrade->multiplier, row.number(1));
      EXPECT_EQ(upgrade->coin, row.number(2));
      // The server's list starts with the price of level 1.
      EXPECT_EQ(rules::kBankUpgrades.at(level - 1), row.number(2));
      const double before = Coin::inst().value();
      // Buys one level per row, so the page has to list the levels upwards from 0; the bank's
      // level is compared with the row after it.
      ASSERT_TRUE(ask(SreqBankUpgrade()));
      EXPECT_EQ(before - Coin::inst().value(), row.number(2)) << "the server's charge";
    }
    EXPECT_EQ(Bank::inst().levelBank(), level);
    // The multiplier applies to the base rate and not to the level before.
    EXPECT_DOUBLE_EQ(Bank::inst().coinPerSecond(), rules::kBankCoinsPerSecond * row.number(1));
  });
}

TEST_F(BackendPage, TheBonusStepsCoinBagsAndPromotionsAreTheServers) {
  const Table steps = tableHeaded({"step", "choices", "planets", "pay", "payStep"});
  EXPECT_EQ(steps.rows.size(), rules::kBonusSteps.size());
  forEachRow(steps, [&](const Table::Row& row) {
    // The server finds a step by its index, so the page's first cell is used as one.
    const auto& rule = rules::kBonusSteps.at(std::stoul(row[0]));
    EXPECT_EQ(rule.choices, row.number(1));
    EXPECT_EQ(rule.planets, row.number(2));
    EXPECT_EQ(rule.pay, row.number(3));
    EXPECT_EQ(rule.payStep, row.number(4));
  });
  const Table bags = tableHeaded({"productId", "coins"});
  EXPECT_EQ(bags.rows.size(), Kbuybag::rg.size());
  forEachRow(bags, [&](const Table::Row& row) {
    // Bags are looked up by their id and not by their place, so the page may list them in another
    // order.
    const auto* product = std::ranges::find(rules::kProducts, row[0], &rules::Product::id);
    ASSERT_NE(product, rules::kProducts.end());
    EXPECT_EQ(product->coins, row.number(1));
    ASSERT_NE(Kbuybag::fromID(row[0]), nullptr);
    EXPECT_EQ(Kbuybag::fromID(row[0])->coinGive, row.number(1));
  });
  const Table promotions = tableHeaded({"bit", "promotion"});
  EXPECT_EQ(promotions.rows.size(), rules::kPromotions);
  forEachRow(promotions, [&](const Table::Row& row) {
    // A row other than "0" is held against the second promotion, whose bit must then match. A
    // further promotion would fail here until it gets a case.
    const Kcoinpromo& kcoinpromo = row[0] == "0" ? Kcoinpromo::Review() : Kcoinpromo::Tollbrook();
    EXPECT_EQ(kcoinpromo.bit, std::stoi(row[0]));
    EXPECT_EQ(kcoinpromo.stTitle, row[1]);
  });
}

TEST_F(BackendPage, EachRequestSendsTheKeysThePageLists) {
  const Table requests = tableHeaded({"msg", "request", "envelope", "own keys", "reply"});
  const Table sends = tableHeaded({"request", "key", "type", "needed", "meaning"});
  // Pairs of request and key that the page says are sent. Pairs are struck out when a body is seen
  // to contain them, so what remains at the end is listed but not sent.
  std::set<std::pair<std::string, std::string>> listedOwnKeys;
  forEachRow(sends, [&](const Table::Row& row) { listedOwnKeys.emplace(row[0], row[1]); });

  // The keys that come with a kind of envelope. They are taken out of a body before the rest is
  // compared with the request's own keys.
  const std::map<std::string, std::set<std::string>> envelopes{
      {"common", {"msg", "username", "docId", "sessionId"}},
      {"per-game", {"msg", "username", "docId", "sessionId", "docIdGame", "card", "priceTourney"}},
      {"own", {"msg"}}};
  // A promotion is taken in the kind being played.
  startWidgets();
  // In a tournament the bodies carry its price and the id of the game, which the check of the
  // "per-game" envelope asks for.
  ASSERT_TRUE(ask(SreqEnterTournament(Kcard::Purrvana(), rules::kTournamentPrice)));
  std::set<int> msgs;
  const auto check = [&](const Table::Row& row) {
    const int msg = std::stoi(row[0]);
    msgs.insert(msg);
    const Json body = bodyOf(msg);
    EXPECT_EQ(body["msg"].integer(), msg);
    // Ends this row on an envelope that the map does not know, before at() would throw.
    ASSERT_TRUE(envelopes.contains(row[2]));
    const std::set<std::string>& envelope = envelopes.at(row[2]);
    if (row[2] == "per-game") {
      EXPECT_TRUE(body.has("priceTourney") && body.has("docIdGame"));
    }
    std::vector<std::string> own;
    for (const std::string& key : body.keys()) {
      if (!envelope.contains(key)) own.push_back(key);
    }
    // Both sides are lists, so the page must name the keys in the order in which the body gives
    // them.
    EXPECT_EQ(own, keysIn(row[3]));
    for (const std::string& key : own) {
      // Gives the number of pairs removed. A 0 means that the page's other table has no such row.
      EXPECT_TRUE(listedOwnKeys.erase({row[1], key})) << row[1] << " sends " << key << ", not in its table";
    }
  };
  // A logout leaves the tournament and the game's id behind, so it comes last.
  forEachRow(requests, [&](const Table::Row& row) {
    if (row[1] != "Logout") check(row);
  });
  forEachRow(requests, [&](const Table::Row& row) {
    if (row[1] == "Logout") check(row);
  });
  EXPECT_THAT(listedOwnKeys, testing::IsEmpty()) << "rows of what the client sends that no request sends";
  // Keeps the page from dropping a whole request, which the checks by row could not notice.
  EXPECT_EQ(msgs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19}));
}

/// Registers through the start screen's form, as a player would, and holds the common keys that the
/// registration carried to the page's row `when`; `previous` is a body that the earlier account sent.
class BackendPageRegistration : public GameTest {
 protected:
  void registerThere(const std::string& name) {
    // The button appears some time after the launch or the logout, so tapping at once could miss
    // it.
    await("the start screen", [] { return findNamed("buttonRegister") != nullptr; });
    app().tapNamed("buttonRegister");
    submitForm(name, "whiskers", name + "@example.com");
    enterGame();
  }

  void expectCarries(const std::string& when, const Json& previous) {
    // With the log empty, the registration found below must be the one made here and not that of
    // an earlier account.
    backend.clearLog();
    registerThere("tom");
    const Json body = backend.lastBody(Message::RegisterUser);
    // Makes sure that a new account was registered and not a guest turned into one, because the
    // table describes just the former.
    ASSERT_EQ(body["fFromGuest"], Json(false)) << body.dump();

    const Table table = tableHeaded({"RegisterUser from the start screen", "username", "docId", "sessionId"});
    // Looks for the row whose first cell is `when`, word for word.
    const auto row = std::ranges::find(table.rows, when, [](const Table::Row& row) { return row[0]; });
    ASSERT_NE(row, table.rows.end()) << "docs/backend.md has no registration " << when;
    SCOPED_TRACE("docs/backend.md: " + row->line);
    // The first column holds the occasion; the headers of the others are the keys to look up in
    // the body.
    for (std::size_t column = 1; column < table.header.size(); ++column) {
      const std::string& key = table.header[column];
      const std::string& said = (*row)[column];
      // "none" means that the key is absent, "null" that it is present and empty, so the two cells
      // must not be mixed up on the page.
      if (said.starts_with("none")) {
        EXPECT_FALSE(body.has(key)) << key;
      } else if (said == "null") {
        EXPECT_TRUE(body.has(key) && body[key].isNull()) << key;
      } else if (said == "the previous account's") {
        ASSERT_TRUE(previous.has(key)) << key;
        EXPECT_EQ(body[key], previous[key]) << key;
      } else {
        // An unknown wording fails, so that a new phrase on the page cannot go unchecked.
        ADD_FAILURE() << "the page says " << said << " of " << key;
      }
    }
  }

  /// Starts where no guest is made, registers "kit" there and logs out; gives a body that kit sent.
  Json registerKitAndLogOut() {
    storeGuestCount(20);
    launch();
    registerThere("kit");
    // Taken before the logout, while the requests still carry this account's id and session.
    Json sent = backend.lastBody(Message::EnterGame);
    SreqLogOut().send(appOwner(), {});
    await("the start screen", [] { return findNamed("buttonRegister") != nullptr; });
    return sent;
  }

  // The page has one row for both occasions, so both tests use the same words.
  const std::string withNoAccount = "on a fresh install, or after a logout and a restart";
};

TEST_F(BackendPageRegistration, FromTheStartScreenOnAFreshInstall) {
  storeGuestCount(20);
  launch();
  // There is no earlier account, and the empty body would fail if the row spoke of one.
  expectCarries(withNoAccount, Json());
}

TEST_F(BackendPageRegistration, FromTheStartScreenAfterALogout) {
  const Json previous = registerKitAndLogOut();
  // Without an id and a session in the earlier body there would be nothing to compare the new one
  // with.
  ASSERT_TRUE(previous.has("docId") && previous["sessionId"].text()) << previous.dump();
  expectCarries("after a logout, in the same run", previous);
}

TEST_F(BackendPageRegistration, FromTheStartScreenAfterALogoutAndARestart) {
  registerKitAndLogOut();
  // Starting again after the logout is what sets this apart from the case above: the earlier
  // account's keys must be gone, as on a fresh install.
  launch();
  expectCarries(withNoAccount, Json());
}

TEST(BackendPageBonus, ChecksAPicksRangeAndOrderAsThePageSays) {
  // The page's range of iChoice while no step is dealt and not yet picked.
  static const std::regex before(R"(-1 to (\d+) otherwise)");
  const Table ranges = tableHeaded({"request", "key", "range", "refusal"});
  const auto row = std::ranges::find(ranges.rows, "GameChoice", [](const Table::Row& row) { return row[0]; });
  ASSERT_NE(row, ranges.rows.end());
  std::smatch found;
  ASSERT_TRUE(std::regex_search((*row)[2], found, before)) << row->line;
  // The limit is read from the page, so the refusals below show whether the server has the same
  // one.
  const std::int64_t most = std::stoll(found[1]);
  const auto outOfRange = [](std::int64_t last) {
    return fmt::format("The iChoice must be a whole number from -1 to {}.", last);
  };
  const std::string outOfOrder = "That bonus step is out of order.";

  using server::Cat;
  TestServer server;
  Player player(server);
  // One cat with a bonus and a first step of three choices, so once it is dealt the choices run
  // from 0 to 2.
  server.deal({Cat::Galactic}, {{100, kPlanet, 150}});
  player.buy(100);
  // Gives the server's words for a pick, or an empty text when it was accepted.
  const auto refusal = [&](int step, std::int64_t choice) {
    return player
        .send(Message::GameChoice, {{"card", 0},
                                    {"iPosition", 0},
                                    {"iStep", step},
                                    {"iChoice", static_cast<double>(choice)}})["error"]
        .text()
        .value_or("");
  };
  // Before the ask, a pick of any choice in range is out of order; after it, a choice past the step's is out
  // of range, checked before the step's order.
  EXPECT_EQ(refusal(0, most + 1), outOfRange(most));
  EXPECT_EQ(refusal(0, -2), outOfRange(most));
  EXPECT_EQ(refusal(0, most), outOfOrder);
  EXPECT_EQ(refusal(0, 7), outOfOrder);
  // Asks for step 0 without picking, which deals it and narrows the range to its three choices.
  ASSERT_EQ(player.choose(0, 0)["cChoice"].integer(), 3);
  EXPECT_EQ(refusal(0, 3), outOfRange(2));
  // Step 1 is not due yet, but the choice is out of range too, and the range is reported first.
  EXPECT_EQ(refusal(1, 3), outOfRange(2));
  // With a choice in range the same step fails for its order.
  EXPECT_EQ(refusal(1, 2), outOfOrder);
  // A choice in range for the step that is due goes through.
  EXPECT_EQ(refusal(0, 2), "");
}

/// The value with the keys of its objects in order and without the times, which follow the server's clock.
std::string canonical(const Json& value) {
  std::string text;
  if (value.isArray()) {
    for (const Json& element : value.elements()) text += (text.empty() ? "" : ",") + canonical(element);
    return "[" + text + "]";
  }
  // Numbers pass through one type, so a whole number written with or without a fraction gives the
  // same text.
  if (value.isNumber()) return fmt::format("{}", value.number());
  if (!value.isObject()) return value.dump();
  std::vector<std::string> keys = value.keys();
  std::ranges::sort(keys);
  for (const std::string& key : keys) {
    // Leaves out the times at any depth, since objects inside lists and other objects come through
    // here as well.
    if (!key.starts_with("dtick"))
      text += (text.empty() ? "\"" : ",\"") + key + "\":" + canonical(value[key]);
  }
  return "{" + text + "}";
}

/// The reply that a new guest gets for the example in `row`, on a server of its own; none for an example that
/// the server cannot be made to give.
std::optional<Json> playExample(const Table::Row& row) {
  using server::Cat;
  TestServer server;
  Player player(server);
  // Two cats are enough for the examples of a bought and a collected card, which therefore have to
  // show this same card.
  const server::Cats card{Cat::Tabby, Cat::Empty, Cat::Empty, Cat::Black, Cat::Empty};
  switch (static_cast<Message>(std::stoi(row[0]))) {
    case Message::BuyCard:
      server.deal(card);
      return player.buy(100);
    case Message::GameInfo:
      return player.send(Message::GameInfo, {{"card", 0}});
    case Message::CreateGuest:
      // The player logged in as a guest when it was made and kept the reply.
      return player.login;
    case Message::CollectCard:
      server.deal(card);
      return player.play(100);
    case Message::GameChoice: {
      // The page shows the choices of step 0 at bet 100 in one of the orders that the server deals.
      const std::vector<server::Coins> choices{100, kPlanet, 150, kPlanet, kPlanet};
      // Shows that the server's own dealer gives the same five choices in some order, so the
      // example is one that a player could meet.
      EXPECT_TRUE(std::ranges::is_permutation(choices, server::RandomDealer(1).dealBonusStep(0, 100)));
      server.deal({Cat::Galactic, Cat::Empty, Cat::Tabby}, {choices});
      player.buy(100);
      const Json asked = player.choose(0, 0);
      const std::string_view key = R"("iChoice":)";
      // The choice is read from the example's own body, which is the second cell of the row.
      const std::size_t at = row[1].find(key);
      // A body without a choice is taken as asking for the step, which has been done by now.
      if (at == std::string::npos) return asked;
      const int choice = std::stoi(row[1].substr(at + key.size()));
      // A -1 asks and does not pick, so asking again is not needed. For another number the pick is
      // made on the step just dealt.
      return choice == -1 ? asked : player.choose(0, 0, choice);
    }
    case Message::EnterGame:
      return player.enter();
    case Message::CollectCheevo:
      // The achievement must be complete before it can be collected, and three cards are played
      // towards it.
      for (int card = 0; card < 3; ++card) {
        server.deal({});
        player.play(100);
      }
      return player.send(Message::CollectCheevo, {{"card", 0}, {"cheevo", 4}});
    case Message::RegisterUser:
      return player.registerAs("tom");
    case Message::UserData:
      return player.send(Message::UserData);
    case Message::Authenticate:
      // The name and the password must belong to an account before they can log in.
      player.registerAs("tom");
      return player.authenticate("tom", "whiskers");
    case Message::BankCollect:
      return player.send(Message::BankCollect);
    // Its receipt is the store's to make.
    case Message::VerifyPurchase:
      return std::nullopt;
    case Message::CoinPromo:
      return player.send(Message::CoinPromo, {{"card", 0}, {"bit", 1}});
    case Message::BankUpgrade:
      return player.send(Message::BankUpgrade);
    case Message::Logout:
      return player.send(Message::Logout);
    case Message::EnterTournament:
      return player.send(Message::EnterTournament, {{"card", 0}, {"price", 3000}});
    case Message::BankData:
    case Message::DeviceLogin:
    case Message::CollectTourneyWinnings:
      break;
  }
  ADD_FAILURE() << "no request " << row[0];
  return std::nullopt;
}

// Compares in both directions. A quoted text must match a server's format in full, where a format
// such as "a {} b" accepts "a 5 b", and a format must be met by at least one text on the page.
TEST(BackendPageRefusals, AreTheTextsTheServerRefusesWithEveryOneAndNoOther) {
  const std::vector<ServerText> server = serverRefusals();
  const auto page = pageRefusals();
  for (const auto& listed : page) {
    EXPECT_TRUE(std::ranges::any_of(
        server, [&listed](const ServerText& said) { return std::regex_match(listed.first, said.pattern); }))
        << "the server never says \"" << listed.first << "\" of docs/backend.md: " << listed.second;
  }
  for (const ServerText& said : server) {
    EXPECT_TRUE(std::ranges::any_of(
        page, [&](const auto& listed) { return std::regex_match(listed.first, said.pattern); }))
        << "docs/backend.md does not list the refusal \"" << said.text << "\"";
  }
}

TEST(BackendPageExamples, AreWhatTheServerAnswers) {
  const Table examples = tableHeaded({"msg", "body (own keys)", "reply"});
  forEachRow(examples, [](const Table::Row& row) {
    const std::optional<Json> reply = playExample(row);
    // An example that cannot be played here is passed over.
    if (!reply) return;
    // A whole reply is held as it stands; a shortened one (with "…") by the numbers at its top level.
    const auto shown = row[2].find("…") == std::string::npos ? Json::parse(row[2]) : std::nullopt;
    if (shown) {
      // Both sides lose their times and their order of keys first, so the page may write them as
      // it likes.
      EXPECT_EQ(canonical(*shown), canonical(*reply));
      return;
    }
    for (const std::string& key : reply->keys()) {
      const std::size_t at = row[2].find('"' + key + "\":");
      // Passes over times, values that are not numbers and keys that the shortened example leaves
      // out.
      if (key.starts_with("dtick") || !(*reply)[key].isNumber() || at == std::string::npos) continue;
      // The number starts behind the key, its two quotes and the colon, hence the 3. stod stops at
      // the comma or bracket that follows it.
      EXPECT_EQ(std::stod(row[2].substr(at + key.size() + 3)), (*reply)[key].number()) << key;
    }
  });
}

/// A call to the services beside the game's code, as the client's backend sends it.
server::ApiRequest serviceCall(const std::string& path, const Json& body) {
  // The content goes under "body" and the call is signed, so a test that uses this gets past the
  // check of the signature.
  return TestServer::signedRequest(path, Json::object({{"body", body}}).dump());
}

TEST(BackendPageFaults, ComeInTheOrderOfTheirTable) {
  // Each row's fault, made on a request that is otherwise sound; a request that breaks a row and every later
  // one must get that row's answer. A forged call is signed wrongly after the others have changed its bytes.
  using Break = std::function<void(server::ApiRequest&)>;
  const std::string forged = "401";
  // One way to cause a fault for each status. They are made so that they can be combined: a body
  // made too long stays too long when the last one puts an open bracket before it.
  const std::map<std::string, Break> breaks{
      {"413",
       [](server::ApiRequest& call) { call.body += std::string(server::ApiServer::kMaxBodyBytes, ' '); }},
      {forged, [](server::ApiRequest& call) { call.signature = std::string(64, '0'); }},
      {"404", [](server::ApiRequest& call) { call.path = "/code/other"; }},
      {"400", [](server::ApiRequest& call) { call.body = "{\"body\": [" + call.body; }}};
  const Table faults = tableHeaded({"status", "when", "details"});
  std::vector<Table::Row> ordered;
  for (const Table::Row& row : faults.rows) {
    // Keeps the page's order and the first row of a status. Other rows, and statuses that have no
    // break here, are left out.
    if (breaks.contains(row[0]) &&
        std::ranges::none_of(ordered, [&](const auto& seen) { return seen[0] == row[0]; })) {
      ordered.push_back(row);
    }
  }
  // A fault that the page does not list would otherwise go untested.
  ASSERT_EQ(ordered.size(), breaks.size());
  // With four rows, the round for index 1 breaks rows 1, 2 and 3 and expects the answer of row 1.
  // An answer from a later row would show that the server checks in another order.
  for (std::size_t first = 0; first < ordered.size(); ++first) {
    SCOPED_TRACE("docs/backend.md: " + ordered[first].line);
    TestServer server;
    const Player player(server);
    // A fresh and sound request for each round, so the breaks of the last one do not remain.
    server::ApiRequest call = TestServer::gameRequest(player.body(Message::UserData));
    bool isForged = false;
    for (std::size_t row = first; row < ordered.size(); ++row) {
      if (ordered[row][0] == forged) {
        isForged = true;
      } else {
        breaks.at(ordered[row][0])(call);
      }
    }
    // The breaks above change the path or the bytes, and the old signature would no longer fit.
    // Without signing again the answer could be the one for a forged call.
    call = TestServer::signedRequest(call.path, call.body);
    if (isForged) breaks.at(forged)(call);
    const server::ApiResponse response = server.handle(call);
    EXPECT_EQ(response.status, std::stoi(ordered[first][0]));
    const std::string details =
        Json::parse(response.body).value_or(Json())["app42Fault"]["details"].text().value_or("");
    // The quotes are part of the search, so the page has to give the whole text and not just
    // contain it within a longer one.
    EXPECT_THAT(ordered[first][2], testing::HasSubstr('"' + details + '"'));
  }
}

TEST(BackendPageNumbers, ThatTheServerWritesWithAFractionAreTheOnesThePageNames) {
  // The keys that the page says are written with a fraction even when whole.
  static const std::regex named(R"(fractions by nature, ([^.]*) it writes)");
  const std::string page = pageText();
  std::smatch sentence;
  ASSERT_TRUE(std::regex_search(page, sentence, named));
  // Names that stand between backticks in the sentence; the words around them are not taken.
  std::set<std::string> listed;
  static const std::regex key("`([A-Za-z]+)`");
  const std::string keys = sentence[1];
  for (std::sregex_iterator at(keys.begin(), keys.end(), key), end; at != end; ++at) listed.insert((*at)[1]);

  std::set<std::string> written;
  // Collects the names of numbers that are written with a fraction. The function calls itself for
  // what lies inside, and a number in a list counts under the key of the list.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& value,
                                                                            const std::string& name) {
    // This parser tells 5 from 5.0 by how they are written, which is why the replies are read with
    // it and not just with the game's own Json.
    if (value.is_number_float()) written.insert(name);
    if (value.is_object()) {
      for (const auto& [child, inner] : value.items()) walk(inner, child);
    } else if (value.is_array()) {
      for (const auto& inner : value) walk(inner, name);
    }
  };
  TestServer server;
  // The player sends through this function, so the replies to its requests are searched before it
  // sees them.
  Player player([&](const Json& body) {
    const std::string reply = server.handle(TestServer::gameRequest(body)).body;
    walk(nlohmann::json::parse(reply), "");
    return Json::parse(reply).value_or(Json());
  });
  using server::Cat;
  player.send(Message::GameInfo);
  player.enter();
  // The Galactic Cat opens the bonus, whose replies contain numbers of their own.
  server.deal({Cat::Galactic, Cat::Tabby, Cat::Tabby, Cat::Tabby}, {coinStep(100, 5)});
  player.buy(100);
  player.playBonus(0);
  player.collect();
  player.send(Message::BankCollect);
  player.send(Message::BankUpgrade);
  player.registerAs("tom");
  player.send(Message::UserData);
  // The sets must be equal, so the calls above have to bring out the names that the page lists.
  // Removing one of them can make the test fail.
  EXPECT_EQ(written, listed);
}

TEST(BackendPageKeys, AreNeededByTheServerAsThePageSays) {
  // Every key that the client sends, on a request that would otherwise reach the check of its own keys.
  using server::Cat;
  const std::map<std::string, std::pair<Message, Json>> requests{
      {"BuyCard", {Message::BuyCard, Json::object({{"card", 0}, {"price", 100}})}},
      {"GameInfo", {Message::GameInfo, Json::object({{"card", 0}})}},
      {"CreateGuest", {Message::CreateGuest, Json::object({{"deviceId", "0"}})}},
      {"GameChoice",
       {Message::GameChoice, Json::object({{"card", 0}, {"iPosition", 0}, {"iChoice", -1}, {"iStep", 0}})}},
      {"CollectCheevo", {Message::CollectCheevo, Json::object({{"card", 0}, {"cheevo", 0}})}},
      {"RegisterUser",
       {Message::RegisterUser, Json::object({{"fFromGuest", true},
                                             {"usernameRegister", "tom"},
                                             {"password", "whiskers"},
                                             {"email", "tom@example.com"},
                                             {"deviceId", "0"}})}},
      {"Authenticate",
       {Message::Authenticate, Json::object({{"username", "tom"}, {"password", "whiskers"}})}},
      {"VerifyPurchase",
       {Message::VerifyPurchase, Json::object({{"card", 0},
                                               {"productId", "0_buybag"},
                                               {"token", "t1"},
                                               {"dtickPurchase", 1},
                                               {"orderId", "00"},
                                               {"platform", "android"}})}},
      {"CoinPromo", {Message::CoinPromo, Json::object({{"card", 0}, {"bit", 0}})}},
      {"EnterTournament", {Message::EnterTournament, Json::object({{"card", 0}, {"price", 3000}})}}};
  forEachRow(tableHeaded({"request", "key", "type", "needed", "meaning"}), [&](const Table::Row& row) {
    ASSERT_TRUE(requests.contains(row[0]));
    // These are the request's full own keys, from which the row's key is left out below.
    const auto& [msg, keys] = requests.at(row[0]);
    ASSERT_TRUE(keys.has(row[1]));
    // A new server for each row, because a request that is accepted changes the player's state.
    TestServer server;
    Player player(server);
    // A bonus reads its step and choice only where a Galactic Cat lies; every other request reads its keys
    // before its state.
    if (msg == Message::GameChoice) {
      server.deal({Cat::Galactic});
      player.buy(100);
    }
    Json body = player.body(msg);
    // Adds the keys on top of the common ones that the player's body already has, except for the
    // one under test.
    for (const std::string& key : keys.keys()) {
      if (key != row[1]) body.set(key, keys[key]);
    }
    const std::string error = server.ask(body)["error"].text().value_or("");
    // Just this wording counts as a refusal for the missing key. A request without a key that is
    // not needed may still fail for another reason, and that is no fault of the page.
    const bool refused = error.starts_with("The " + row[1] + " must be");
    EXPECT_EQ(refused, row[3] == "yes") << error;
  });
}

TEST(BackendPageTokens, AndTheResetMailHaveTheFormsThePageGives) {
  TestServer server;
  Player player(server);
  // The lengths are taken from the page, and the server's values are measured against them.
  const std::size_t sessionDigits = hexDigitsIn(rowStarting("sessionID").line);
  const std::size_t guestDigits = hexDigitsIn(rowStarting("passwordGuest").line);
  const std::size_t resetDigits = hexDigitsIn(rowStarting("/user/reset-password").line);
  const auto isHex = [](const std::string& text, std::size_t digits) {
    // The first condition makes a page without a stated length fail, even if the text is empty
    // too.
    return digits > 0 && text.size() == digits &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  EXPECT_TRUE(isHex(player.login["sessionID"].text().value_or(""), sessionDigits)) << player.login.dump();
  EXPECT_TRUE(isHex(player.login["passwordGuest"].text().value_or(""), guestDigits)) << player.login.dump();

  // A reset is sent with the name as typed, and mails the name as stored.
  player.registerAs("tom");
  const auto response =
      server.handle(serviceCall("/user/reset-password", Json::object({{"userName", "TOM"}})));
  ASSERT_EQ(response.status, 200) << response.body;
  // One mail and no more for one request.
  ASSERT_EQ(server.outbox().size(), 1U);
  std::string mail = server.outbox().front();
  const std::string lead = "New password: ";
  ASSERT_NE(mail.find(lead), std::string::npos) << mail;
  // The password runs from behind the lead to the end of its line.
  const std::size_t at = mail.find(lead) + lead.size();
  const std::size_t end = mail.find('\n', at);
  EXPECT_TRUE(isHex(mail.substr(at, end - at), resetDigits)) << mail;
  // The password differs from run to run, so it is replaced by the sample that the page prints.
  // The rest can then be compared letter by letter, which also holds the sample on the page to
  // these digits.
  mail.replace(at, end - at, "0123456789ab");
  EXPECT_EQ(mail, blockAfter("in this layout"));
}

// Traces the numbers: tom takes the first, vera the next one on another board and ann the one
// after that. tom's second score changes his entry and takes no new number, so ann's is his plus
// 2.
TEST(BackendPageScores, AreNumberedAcrossBoardsAndFoundWithoutCase) {
  TestServer server;
  server.setScore("tom", 10);
  server.setScore("vera", 20, "tourney-0-3000");
  server.setScore("ann", 30);
  server.setScore("tom", 40);
  const auto scores = [&](const std::string& path, const Json& body) {
    const auto response = server.handle(serviceCall(path, body));
    // A reply that cannot be read gives no list, which the checks of the size then report.
    return Json::parse(response.body).value_or(Json())["scores"];
  };
  const Json top =
      scores("/scoreboard/top", Json::object({{"board", "alltime0"}, {"offset", 0}, {"max", 10}}));
  // Two entries for three scores on this board: tom has one entry, and vera belongs to the other
  // board.
  ASSERT_EQ(top.elements().size(), 2U);
  // tom rose to the top and kept his number; ann's number counts vera's entry on the other board.
  EXPECT_EQ(top.at(0)["userName"].text(), "tom");
  EXPECT_EQ(std::stoi(top.at(1)["scoreId"].text().value_or("0")),
            std::stoi(top.at(0)["scoreId"].text().value_or("0")) + 2);
  const Json ranked =
      scores("/scoreboard/ranking", Json::object({{"board", "alltime0"}, {"userName", "TOM"}}));
  // The name is sent in capitals, found all the same and given back as it was stored.
  ASSERT_EQ(ranked.elements().size(), 1U);
  EXPECT_EQ(ranked.at(0)["userName"].text(), "tom");
}

}  // namespace
}  // namespace purr::test
