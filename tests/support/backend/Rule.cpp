/*
 * Records what should happen to a request; `LocalBackend::send` carries it out. There are two
 * slots: `_instead` keeps the server out, while `_alter` changes whichever answer results. Within
 * a slot the later call wins, so `edit` after `corrupt` replaces it, but `delay` and `hold`
 * combine with either.
 */
#include "support/backend/Rule.h"

#include <utility>

namespace purr::test {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

// Status 0 together with a fault text stands for a transport fault, not an HTTP answer.
HttpResponse dropped() {
  return {0, "", Rule::kDropped};
}

}  // namespace

Rule& Rule::times(int count) {
  _usesLeft = count;
  return *this;
}

Rule& Rule::delay(Seconds time) {
  _delay = time;
  return *this;
}

Rule& Rule::hold() {
  _holding = true;
  return *this;
}

void Rule::release() {
  _holding = false;
  // The list is emptied before the calls, so nothing they do to `_held` can disturb the loop. Each
  // call only starts that answer's delay.
  for (const Callback& send : std::exchange(_held, {})) send();
}

Rule& Rule::dropRequest() {
  return answerInstead(dropped());
}

Rule& Rule::dropAnswer() {
  _alter = [](HttpResponse& response) { response = dropped(); };
  return *this;
}

Rule& Rule::refuse(const Json& error) {
  return replace(Json::object({{"error", error}}));
}

Rule& Rule::fault(const std::string& details, int httpErrorCode, int appErrorCode) {
  const Json report =
      Json::object({{"httpErrorCode", httpErrorCode}, {"appErrorCode", appErrorCode}, {"details", details}});
  return answerInstead({httpErrorCode, Json::object({{"app42Fault", report}}).dump(), ""});
}

Rule& Rule::replace(const Json& reply) {
  return answerInstead({kOk, reply.dump(), ""});
}

Rule& Rule::edit(std::function<void(Json&)> change) {
  _alter = [change = std::move(change)](HttpResponse& response) {
    // A body that is not JSON reaches `change` as null.
    Json reply = Json::parse(response.body).value_or(Json());
    change(reply);
    response.body = reply.dump();
  };
  return *this;
}

Rule& Rule::corrupt(std::string bytes) {
  _alter = [bytes = std::move(bytes)](HttpResponse& response) { response = {kOk, bytes, ""}; };
  return *this;
}

Rule& Rule::missing() {
  return answerInstead({kNotFound, "", ""});
}

Rule& Rule::answerInstead(HttpResponse response) {
  _instead = std::move(response);
  return *this;
}

}  // namespace purr::test
