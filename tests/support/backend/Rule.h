#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/net/Transport.h"

namespace purr::test {

/// What happens to the requests that a test has singled out. The steps chain:
/// `backend.next(Message::BuyCard).delay(2s).dropAnswer()`.
class Rule {
 public:
  /// The fault text of a request or an answer that was dropped.
  static constexpr const char* kDropped = "The connection was lost.";
  static constexpr int kForEver = std::numeric_limits<int>::max();

  /// Applies to that many requests; 0 ends the rule.
  Rule& times(int count);

  /// The answer takes this long to arrive. The server has acted at once.
  Rule& delay(Seconds time);
  /// The answer waits for `release`, so that others can overtake it. The server has acted at once.
  Rule& hold();
  /// Sends the answers held so far on their way, and holds no more.
  void release();

  /// The request never reaches the server, and ends in a transport fault.
  Rule& dropRequest();
  /// The server acts, but the client gets a transport fault.
  Rule& dropAnswer();
  /// The server does nothing, and the reply carries this "error".
  Rule& refuse(const Json& error);
  /// The server does nothing, and the backend fails the call with these details.
  Rule& fault(const std::string& details, int httpErrorCode = 400, int appErrorCode = 1400);
  /// The server does nothing, and this is the reply.
  Rule& replace(const Json& reply);
  /// The server acts, and its reply is changed on the way.
  Rule& edit(std::function<void(Json& reply)> change);
  /// The server acts, and these bytes arrive in place of its answer.
  Rule& corrupt(std::string bytes = "\x89{\"garbage");
  /// The answer is "404 Not Found".
  Rule& missing();

 private:
  friend class LocalBackend;

  Rule& answerInstead(HttpResponse response);

  int _usesLeft = 1;
  std::optional<Seconds> _delay;
  bool _holding = false;
  std::vector<Callback> _held;
  std::optional<HttpResponse> _instead;
  std::function<void(HttpResponse&)> _alter;
};

}  // namespace purr::test
