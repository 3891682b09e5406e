/*
 * Carries the game's requests to the backend and the answers back, with the delays and mishaps
 * that `decide` picks for each. A request goes through send(), arrive() and comeBack(), and its
 * Trip holds what the three share. The pending callbacks own the Trip, while `_trips` only watches
 * it for idle().
 */
#include "journeys/Network.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "server/GameCode.h"

namespace purr::test {
namespace {

constexpr int kOk = 200;
constexpr int kUnavailable = 503;

Errand errandOf(const HttpRequest& request) {
  // Only calls to the game code carry a message; for other files `msg` stays empty, which later
  // steps test for.
  if (!request.url.ends_with(server::kGameCodeName)) return {request.url, {}, {}};
  const Json body = Json::parse(request.body.value_or("")).value_or(Json())["body"];
  return {request.url, static_cast<Message>(body["msg"].integer()), body};
}

HttpResponse outcomeOf(Mishap mishap, const Errand& errand) {
  // A refusal is a successful response with an error inside. A file cannot be refused that way and
  // gets the 503 below.
  if (mishap == Mishap::Refused && errand.msg) return {kOk, R"({"error": "Not just now."})", ""};
  if (mishap == Mishap::RequestLost || mishap == Mishap::AnswerLost) return {0, "", Rule::kDropped};
  return {kUnavailable, R"({"app42Fault": {"httpErrorCode": 503, "details": "Too busy."}})", ""};
}

}  // namespace

void Network::send(HttpRequest request, Lifetime owner, Done done) {
  const Errand errand = errandOf(request);
  const auto trip = std::make_shared<Trip>(
      Trip{errand, decide ? decide(errand) : Fate(), std::move(owner), std::move(done)});
  std::erase_if(_trips, [](const auto& earlier) { return earlier.expired(); });
  _trips.push_back(trip);

  // Without a delay the request goes on within this very call, not through the scheduler.
  if (trip->fate.wayThere == 0s) return arrive(trip, std::move(request));
  Context::current().scheduler().after(trip->owner, trip->fate.wayThere,
                                       [this, trip, request = std::move(request)] { arrive(trip, request); });
}

bool Network::idle() const {
  return std::ranges::none_of(_trips, [](const auto& weak) {
    const auto trip = weak.lock();
    // A trip whose owner is gone no longer counts, even if its callback was never called.
    return trip && trip->done && trip->owner.alive();
  });
}

void Network::arrive(const std::shared_ptr<Trip>& trip, HttpRequest request) {
  const Mishap mishap = trip->fate.mishap;
  // A lost answer still lets the backend act on the request, though the game sees the same as for
  // a lost request.
  if (mishap != Mishap::None && mishap != Mishap::AnswerLost) {
    return comeBack(trip, outcomeOf(mishap, trip->errand));
  }
  _backend.send(std::move(request), trip->owner, [this, trip, mishap](HttpResponse response) {
    comeBack(trip, mishap == Mishap::None ? std::move(response) : outcomeOf(mishap, trip->errand));
  });
}

void Network::comeBack(const std::shared_ptr<Trip>& trip, HttpResponse response) {
  Context::current().scheduler().after(trip->owner, trip->fate.wayBack,
                                       [this, trip, response = std::move(response)]() mutable {
                                         if (trip->errand.msg && response.ok()) {
                                           const Json reply = Json::parse(response.body).value_or(Json());
                                           // Told of the reply as the backend gave it, before any
                                           // mangling.
                                           if (onGranted && !reply.has("error"))
                                             onGranted(trip->errand, reply);
                                           if (trip->fate.mangle)
                                             response.body = trip->fate.mangle(reply).dump();
                                         }
                                         // Emptied before the call, so that idle() no longer
                                         // counts this trip while the callback runs.
                                         std::exchange(trip->done, {})(std::move(response));
                                       });
}

}  // namespace purr::test
