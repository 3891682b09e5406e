#pragma once

#include <vector>

#include "platform/backend/BackendService.h"

namespace purr {

struct ScoreRecord {
  std::string userName;
  double value = 0;
  int rank = 0;
  std::string scoreId;
  /// Milliseconds since the Unix epoch.
  double createdOn = 0;
};

/// Reads the backend's scoreboards.
class ScoreBoardService : public BackendService {
 public:
  using OnScores = std::function<void(const std::vector<ScoreRecord>& scores)>;
  using OnScore = std::function<void(const ScoreRecord& score)>;

  using BackendService::BackendService;

  /// How many of the best scores later calls of `getTopRankers` skip.
  void setPageOffset(int offset) { _pageOffset = offset; }

  /// At most `max` scores, best first; none beyond the end of the board.
  void getTopRankers(const std::string& board, int max, Lifetime owner, OnScores onScores,
                     OnFault onFault) const;
  /// The user's ranked score; a fault when there is none.
  void getUserRanking(const std::string& board, const std::string& userName, Lifetime owner, OnScore onScore,
                      OnFault onFault) const;
  /// The user's latest score; a fault when there is none.
  void getLastScore(const std::string& board, const std::string& userName, Lifetime owner, OnScore onScore,
                    OnFault onFault) const;

 private:
  void getFirstScore(const std::string& path, const Json& query, Lifetime owner, OnScore onScore,
                     OnFault onFault) const;

  int _pageOffset = 0;
};

}  // namespace purr
