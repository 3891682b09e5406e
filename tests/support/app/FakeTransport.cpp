/*
 * Answers requests from the bodies given to `serve`, and delivers each reply through the
 * scheduler.
 */
#include "support/app/FakeTransport.h"

#include "platform/core/Context.h"

namespace purr::test {

void FakeTransport::send(HttpRequest request, Lifetime owner, Done done) {
  _requested.push_back(request.url);
  const auto served = _bodies.find(request.url);
  // Chosen now and copied into the callback, so serving another body later leaves it unchanged.
  const HttpResponse response =
      served == _bodies.end() ? HttpResponse{404} : HttpResponse{200, served->second};
  Context::current().scheduler().after(std::move(owner), 0s,
                                       [response, done = std::move(done)] { done(response); });
}

}  // namespace purr::test
