/*
 * Sends scoreboard queries through `call` and turns the JSON replies into `ScoreRecord`s. The two
 * queries about one user share `getFirstScore`, which reports an answer without scores as a fault,
 * while `getTopRankers` passes an empty list on as a success.
 */
#include "platform/backend/ScoreBoardService.h"

namespace purr {
namespace {

std::vector<ScoreRecord> scoresOf(const Json& reply) {
  std::vector<ScoreRecord> scores;
  // A `scores` that is absent or no array has no elements, so such a reply gives an empty list.
  for (const Json& score : reply["scores"].elements()) {
    // A missing text becomes empty, a missing number NaN and a missing rank 0; the record is kept
    // all the same.
    scores.push_back({.userName = score["userName"].text().value_or(""),
                      .value = score["value"].number(),
                      .rank = score["rank"].integer(),
                      .scoreId = score["scoreId"].text().value_or(""),
                      .createdOn = score["createdOn"].number()});
  }
  return scores;
}

Json userQuery(const std::string& board, const std::string& userName) {
  return Json::object({{"board", board}, {"userName", userName}});
}

}  // namespace

void ScoreBoardService::getTopRankers(const std::string& board, int max, Lifetime owner, OnScores onScores,
                                      OnFault onFault) const {
  auto onReply = [onScores = std::move(onScores)](const Json& reply) { onScores(scoresOf(reply)); };
  call("/scoreboard/top", Json::object({{"board", board}, {"offset", _pageOffset}, {"max", max}}),
       std::move(owner), std::move(onReply), std::move(onFault));
}

void ScoreBoardService::getUserRanking(const std::string& board, const std::string& userName, Lifetime owner,
                                       OnScore onScore, OnFault onFault) const {
  getFirstScore("/scoreboard/ranking", userQuery(board, userName), std::move(owner), std::move(onScore),
                std::move(onFault));
}

void ScoreBoardService::getLastScore(const std::string& board, const std::string& userName, Lifetime owner,
                                     OnScore onScore, OnFault onFault) const {
  getFirstScore("/scoreboard/last", userQuery(board, userName), std::move(owner), std::move(onScore),
                std::move(onFault));
}

void ScoreBoardService::getFirstScore(const std::string& path, const Json& query, Lifetime owner,
                                      OnScore onScore, OnFault onFault) const {
  // `onFault` is copied, not moved, because `call` below needs it too: one copy reports a failed
  // call, the other a reply that came but holds no score.
  auto onReply = [onScore = std::move(onScore), onFault](const Json& reply) {
    constexpr const char* kNoScore = "The server's answer holds no score.";
    const auto scores = scoresOf(reply);
    if (scores.empty()) {
      onFault({.message = kNoScore, .details = kNoScore});
    } else {
      // Any further scores in the reply are ignored.
      onScore(scores.front());
    }
  };
  call(path, query, std::move(owner), std::move(onReply), std::move(onFault));
}

}  // namespace purr
