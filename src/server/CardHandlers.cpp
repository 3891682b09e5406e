/*
 * Carries an account through the game and builds the JSON replies. A card is bought, has its bonus
 * games played through gameChoice, and is then collected, which pays it out and clears it; an
 * account holds one card at a time, so the next purchase must wait for that. Entering a tournament
 * pays for a run of cards in advance, and buying and collecting take a different branch until the
 * run is used up. A move that breaks the order is refused by throwing a Refusal.
 */
#include "server/CardHandlers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "server/Refusal.h"
#include "server/Replies.h"

namespace purr::server::handlers {
namespace {

using nlohmann::json;
using rules::Achievement;

Card& openCard(Account& account) {
  if (!account.card) throw Refusal(Refused::NoCardInPlay);
  return *account.card;
}

void requireNoCard(const Account& account) {
  if (account.card) throw Refusal(Refused::CardInPlay);
}

json tournament(Call& call, const Account& account) {
  const std::string board = Scoreboards::tournamentBoard();
  const auto best = call.scoreboards.find(board, account.username);
  // Place 0 tells that the player has no entry on this board.
  return {{"priceTourney", rules::kTournamentPrice},
          {"tourneyInfo",
           {{"place", best ? best->rank : 0},
            {"coinWon", account.tournament.coinsWon},
            {"cscore", call.scoreboards.size(board)}}}};
}

// Adds a collected card to the lifetime figures and achievements. Every filled space counts as a
// cat found, repeats included, while a triple counts once per card even if two different cats
// match.
void recordProgress(Account& account, const Card& card, Coins won) {
  ++account.cardsCollected;
  account.coinsWon += won;
  for (const Cat cat : card.cats) {
    // One bit for each kind of cat, so finding it again changes nothing: the cat with value 3 sets
    // bit 3, which is 8.
    if (cat != Cat::Empty) account.catsDiscovered |= 1U << static_cast<unsigned>(cat);
  }
  const bool triple = std::ranges::any_of(card.cats, [&card](Cat cat) { return card.matches(cat); });
  account.progress(Achievement::CoinsWon).count += won;
  account.progress(Achievement::CatsFound).count += std::ssize(card.cats) - card.count(Cat::Empty);
  account.progress(Achievement::Triples).count += triple ? 1 : 0;
  account.progress(Achievement::BonusGames).count += card.count(Cat::Galactic);
  account.progress(Achievement::CardsScratched).count += 1;
}

/// Pays for every level that the experience reaches, and lists those rewards.
json gainExperience(Account& account, std::int64_t experience) {
  json rewards = json::array();
  account.experience += experience;
  while (account.experience >= account.experienceGoal()) {
    // The goal is taken off before the level rises, so that it is the one just reached. What is
    // left over counts towards the next level, and one card may pass several.
    account.experience -= account.experienceGoal();
    ++account.level;
    // Uses the new level: arriving at level 3 pays three units.
    const Coins reward = rules::kLevelRewardUnit * account.level;
    account.coins += reward;
    rewards.push_back({{"level", account.level}, {"coin", reward}});
  }
  return rewards;
}

/// Counts a card towards the tournament, and tells whether it was the last one.
bool advanceTournament(Call& call, Account& account, Coins won) {
  account.tournament.coinsWon += won;
  // With two cards left this leaves one and returns false; the next call reaches zero and submits
  // the run's total, so an unfinished tournament never gets a score from here.
  if (--account.tournament.cardsLeft > 0) return false;
  call.scoreboards.submit(Scoreboards::tournamentBoard(), account.username, account.tournament.coinsWon,
                          call.now);
  return true;
}

}  // namespace

json gameInfo(Call& /*call*/) {
  json cats = json::array();
  for (const auto& cat : rules::kCats) {
    cats.push_back({{"name", cat.name}, {"percentPay", cat.percentPay}, {"marble", cat.marbles}});
  }
  json backgrounds = json::array();
  for (const Coins bet : rules::kBackgroundBets) backgrounds.push_back({{"price", bet}});
  return {{"cats", cats},
          {"backgrounds", backgrounds},
          {"cCatSlots", rules::kSpaces},
          {"multiplierMiddle", rules::kMiddleFactor},
          {"multiplierMatch", rules::kCatsToMatch},
          {"cMatchRequired", rules::kCatsToMatch}};
}

json enterGame(Call& call, Account& account) {
  json reply{
      {"card", rules::kCardKind}, {"docIdGame", account.gameDocId()}, {"bitPromo", account.promotionsTaken}};
  reply.update(replies::standing(account));
  reply.update(replies::progress(account));
  if (account.inTournament()) reply.update(tournament(call, account));
  if (account.card) reply["cardCurrent"] = replies::card(*account.card);
  return reply;
}

json enterTournament(Call& call, Account& account) {
  // Equal bounds leave the client a single valid price, the one it was shown.
  const Coins price = call.body.whole("price", rules::kTournamentPrice, rules::kTournamentPrice);
  if (account.inTournament()) throw Refusal(Refused::InTournament);
  requireNoCard(account);
  account.pay(price);
  // Replaces the whole record, so the winnings of an earlier tournament do not carry over.
  account.tournament = {.cardsLeft = rules::kTournamentCards};

  json reply = tournament(call, account);
  reply["coin"] = account.coins;
  return reply;
}

json buyCard(Call& call, Account& account) {
  requireNoCard(account);
  const bool prepaid = account.inTournament();
  // In a tournament the entry fee has already covered the card, so the only price accepted is 0.
  const Coins price =
      prepaid ? call.body.whole("price", 0, 0) : call.body.whole("price", rules::kMinBet, rules::kMaxBet);
  account.pay(price);

  Card& card = account.card.emplace();
  // The client works out rewards from the card's price, so a prepaid card names the stake it plays for.
  card.price = prepaid ? rules::kTournamentPrice / rules::kTournamentCards : price;
  card.cats = call.dealer.dealCats();
  // The price here is what was charged now, 0 for a prepaid card, and not the stake stored in the
  // card. Collecting is possible at once unless a space shows Galactic.
  return {{"coin", account.coins},
          {"price", price},
          {"card", replies::card(card)},
          {"fCanCollect", card.total().has_value()}};
}

// Each bonus step takes two calls: one with iChoice -1 deals it and tells only how many choices
// there are, and one with an index picks and reveals them all. Asking again for a step that is
// dealt but not picked returns the same count without dealing anew.
json gameChoice(Call& call, Account& account) {
  Card& card = openCard(account);
  const auto space = static_cast<std::size_t>(call.body.whole("iPosition", 0, rules::kSpaces - 1));
  if (card.cats.at(space) != Cat::Galactic) throw Refusal(Refused::NoBonusThere);
  if (card.bonusWon(space)) throw Refusal(Refused::BonusPlayed);

  auto& steps = card.bonusSteps.at(space);
  const bool dealt = !steps.empty() && !steps.back().picked();
  // The step that may be asked for now: with two steps stored it is 1 while the second awaits its
  // pick, and 2 once that pick was a planet.
  const std::size_t current = dealt ? steps.size() - 1 : steps.size();
  const auto asked = static_cast<std::size_t>(call.body.whole("iStep", 0, rules::kBonusSteps.size() - 1));
  // With no step dealt there is no list to bound the choice, so the limit is left wide and an
  // early pick is refused below as out of order.
  const auto lastChoice = dealt ? std::ssize(steps.back().choices) - 1 : std::numeric_limits<int>::max();
  const auto choice = call.body.whole("iChoice", BonusStep::kNotPicked, lastChoice);
  const bool picking = choice != BonusStep::kNotPicked;
  if (asked != current || (picking && !dealt)) throw Refusal(Refused::BonusStepOutOfOrder);

  // Dealt and stored before the player chooses, so the pick cannot influence what lies under the
  // choices.
  if (!dealt) steps.push_back({.choices = call.dealer.dealBonusStep(current, card.price)});
  BonusStep& step = steps.back();
  if (!picking) return {{"cChoice", step.choices.size()}};
  step.pick = static_cast<int>(choice);
  return {{"won", step.choices.at(step.pick)}, {"rgwon", step.choices}};
}

json collectCard(Call& call, Account& account) {
  // A copy, because the reset below destroys the account's own card while its cats and price are
  // still needed.
  const Card card = openCard(account);
  const auto won = card.total();
  if (!won) throw Refusal(Refused::BonusUnfinished);
  account.card.reset();
  account.coins += *won;
  recordProgress(account, card, *won);
  // Must follow recordProgress, which adds this card's winnings to the total submitted here.
  call.scoreboards.submit(Scoreboards::allTimeBoard(), account.username, account.coinsWon, call.now);

  json reply{{"coinWon", *won}};
  // Tournament cards follow each other without a pause, so no level-up may come between them.
  if (!account.inTournament()) {
    if (json rewards = gainExperience(account, card.price); !rewards.empty()) reply["rewards"] = rewards;
  } else if (advanceTournament(call, account, *won)) {
    // Set only on the card that ends the run, whose collection has also submitted the tournament
    // score.
    reply["fFinalTourneyCard"] = true;
  }
  // Merged last, so that the reply shows coins, level and progress after all the changes above.
  reply.update(replies::standing(account));
  reply.update(replies::progress(account));
  return reply;
}

}  // namespace purr::server::handlers
