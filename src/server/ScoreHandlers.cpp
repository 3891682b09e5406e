/*
 * Answers scoreboard queries by reading the request's fields, asking `Scoreboards` and turning the
 * results into JSON. Both replies hold an array under "scores", even for a single user.
 */
#include "server/ScoreHandlers.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "server/Refusal.h"
#include "server/Replies.h"

namespace purr::server::handlers {

using nlohmann::json;

json topScores(Call& call) {
  constexpr int kLargestPage = 1'000;
  const auto offset = call.body.whole("offset", 0, std::numeric_limits<int>::max());
  // The lower bound matters too, since SQLite takes a negative LIMIT as no limit.
  const auto max = call.body.whole("max", 1, kLargestPage);
  json scores = json::array();
  for (const Score& score : call.scoreboards.top(call.body.text("board"), offset, max)) {
    scores.push_back(replies::score(score));
  }
  return {{"scores", scores}};
}

json userScore(Call& call) {
  const auto score = call.scoreboards.find(call.body.text("board"), call.body.text("userName"));
  // The sentinel user never gets here, because `find` always answers for it.
  if (!score) throw Refusal(Refused::NoScore);
  return {{"scores", json::array({replies::score(*score)})}};
}

}  // namespace purr::server::handlers
