/*
 * Reaches the backend through three services that are built once, from one configured client, and
 * shared by every function here. Score and rank requests name their board through `boardName`, so
 * that the same card and price lead to the same board. Answers come later, through callbacks bound
 * to a `Lifetime`. Faults are logged, and a caller hears of one only where a rank is looked up.
 */
#include "game/messaging/App42H.h"

#include <algorithm>

#include "game/Config.h"
#include "game/data/Kcard.h"
#include "game/helpers/DlgHooks.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Log.h"

namespace purr::game {
namespace {

/// The server ranks this user last on every board, so that its rank is the number of players.
constexpr const char* kUserLast = "Loser";

struct Services {
  // Delegates so that a single client builds all three services and need not be a member.
  Services() : Services(client()) {}
  explicit Services(const BackendClient& client)
      : user(client.buildUserService()),
        scoreBoard(client.buildScoreBoardService()),
        custom(client.buildCustomCodeService()) {}

  static BackendClient client() {
    BackendClient client(service<Config>().backend);
    client.setDebugLog(true);
    return client;
  }

  UserService user;
  ScoreBoardService scoreBoard;
  CustomCodeService custom;
};

Services& services() {
  return appState<Services>();
}

std::string boardName(const Kcard& kcard, double priceTourney) {
  // A price above 0 picks a tournament board; 0 and below, `kAllTime` included, pick the all-time
  // one. Card id 7 gives "tourney-7-2.5" at a price of 2.5, and "alltime7" at -1.
  return priceTourney > 0 ? fmt::format("tourney-{}-{}", kcard.id, priceTourney)
                          : fmt::format("alltime{}", kcard.id);
}

void logFault(const BackendFault& fault) {
  trace("Exception Message {}", fault.message);
}

void lookUpRank(const std::string& board, const std::string& username, const Lifetime& owner,
                const std::function<void(int rank)>& callback) {
  // A fault is answered with `kNoRank`, so that the second lookup in `getRank` still follows when
  // the first one fails.
  services().scoreBoard.getUserRanking(
      board, username, owner, [callback](const ScoreRecord& score) { callback(score.rank); },
      [callback](const BackendFault& fault) {
        logFault(fault);
        callback(App42H::kNoRank);
      });
}

}  // namespace

void App42H::init() {
  // The services are built on first use; calling this early decides when that happens.
  services();
}

void App42H::setSessionIds(const std::string& sessionId) {
  // Each service keeps its own session id, so a new one has to be given to all three.
  services().user.setSessionId(sessionId);
  services().scoreBoard.setSessionId(sessionId);
  services().custom.setSessionId(sessionId);
}

const CustomCodeService& App42H::custom() {
  return services().custom;
}

void App42H::resetPassword(const std::string& username, const Lifetime& owner, Callback callback) {
  const auto onReset = [owner, callback = std::move(callback)](const Json& reply) {
    trace("password reset success: {}", reply.dump());
    DlgHooks::inst().showNative(
        "Your password has been successfully reset, please check your email associated with that username.");
    // The request is bound to the app and can outlive the caller, who therefore has to be checked
    // here.
    if (owner.alive()) callback();
  };
  const auto onFault = [](const BackendFault& fault) {
    logFault(fault);
    DlgHooks::inst().showNative("Sorry, there was an error resetting your password. " + fault.details);
  };
  services().user.setMetaHeader("emailVerification", "true");
  // The player hears the outcome even when the form has been closed.
  services().user.resetPassword(username, appOwner(), onReset, onFault);
}

void App42H::getTopScores(Lifetime owner, ScoreBoardService::OnScores callback, const Kcard& kcard,
                          int offset, int max, double priceTourney) {
  const auto onScores = [callback = std::move(callback)](const std::vector<ScoreRecord>& scores) {
    for (const ScoreRecord& score : scores) {
      trace("userName is {}", score.userName);
      trace("score is {}", score.value);
      trace("scoreId is {}", score.scoreId);
      trace("createdOn is {}", score.createdOn);
    }
    callback(scores);
  };
  // The offset is set on the shared service and not passed with the request, so it must be set
  // before each page is asked for.
  services().scoreBoard.setPageOffset(offset);
  services().scoreBoard.getTopRankers(boardName(kcard, priceTourney), max, std::move(owner), onScores,
                                      logFault);
}

void App42H::getRank(const std::string& username, const Kcard& kcard, const Lifetime& owner,
                     const std::function<void(int rank, int total)>& callback, double priceTourney) {
  const std::string board = boardName(kcard, priceTourney);
  lookUpRank(board, username, owner, [board, owner, callback](int rank) {
    // The rank of `kUserLast` serves as the total, and `min` keeps the user's rank within it: 12
    // of 10 becomes 10 of 10. As `kNoRank` is -1, a failed first lookup gives (-1, total), while a
    // failed second one pulls the rank down too: rank 5 is reported as (-1, -1).
    lookUpRank(board, kUserLast, owner,
               [rank, callback](int total) { callback(std::min(rank, total), total); });
  });
}

void App42H::getScore(const std::string& username, const Kcard& kcard, Lifetime owner,
                      std::function<void(double)> callback) {
  services().scoreBoard.getLastScore(
      boardName(kcard, kAllTime), username, std::move(owner),
      [callback = std::move(callback)](const ScoreRecord& score) { callback(score.value); }, logFault);
}

}  // namespace purr::game
