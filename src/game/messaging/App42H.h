#pragma once

#include "platform/backend/CustomCodeService.h"
#include "platform/backend/ScoreBoardService.h"

namespace purr::game {

class Kcard;

/// The app's one way to the backend.
class App42H {
 public:
  /// As a tournament price, this names the all-time board.
  static constexpr double kAllTime = -1;
  static constexpr int kNoRank = -1;

  static void init();
  static void setSessionIds(const std::string& sessionId);
  /// Carries every game request.
  [[nodiscard]] static const CustomCodeService& custom();

  /// Has a new password mailed, tells the player how that went, and calls back if it went well.
  static void resetPassword(const std::string& username, const Lifetime& owner, Callback callback);

  /// One page of a board, best first. A failure never calls back.
  static void getTopScores(Lifetime owner, ScoreBoardService::OnScores callback, const Kcard& kcard,
                           int offset, int max, double priceTourney = kAllTime);
  /// The user's rank and the number of ranked players, with `kNoRank` for what could not be had.
  static void getRank(const std::string& username, const Kcard& kcard, const Lifetime& owner,
                      const std::function<void(int rank, int total)>& callback,
                      double priceTourney = kAllTime);
  /// The user's last score on the all-time board. A failure never calls back.
  static void getScore(const std::string& username, const Kcard& kcard, Lifetime owner,
                       std::function<void(double)> callback);
};

}  // namespace purr::game
