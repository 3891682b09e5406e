#pragma once

#include <variant>

#include "platform/core/Context.h"
#include "platform/net/AssetError.h"
#include "platform/net/Transport.h"

namespace purr {

/// What an answer other than the file amounts to.
[[nodiscard]] AssetError errorOf(const std::string& url, const HttpResponse& response);

/// Runs `work` for the file `url` on a worker. On a later frame either `loaded` gets its result or `failed`
/// gets what it threw, as a parse error.
template <class Work, class Loaded, class Failed>
void decodeOnWorker(const std::string& url, Lifetime owner, Work work, Loaded loaded, Failed failed) {
  using Outcome = std::variant<AssetError, decltype(work())>;

  auto attempt = [url, work = std::move(work)]() mutable -> Outcome {
    try {
      return work();
    } catch (const std::exception& error) {
      return AssetError{AssetError::Kind::ParseError, url, error.what()};
    }
  };
  Context::current().workers().run(std::move(owner), std::move(attempt), [loaded, failed](Outcome outcome) {
    if (outcome.index() == 0) return failed(std::get<0>(outcome));
    loaded(std::get<1>(std::move(outcome)));
  });
}

/// Downloads a file and runs `decode` over its bytes on a worker; it throws to refuse them. On a later
/// frame either `loaded` gets its result or `failed` gets the error.
template <class Decode, class Loaded, class Failed>
void fetch(const std::string& url, Lifetime owner, Decode decode, Loaded loaded, Failed failed) {
  service<Transport>().send({url, {}, {}}, owner, [=](HttpResponse response) {
    if (!response.ok()) return failed(errorOf(url, response));
    auto work = [decode, bytes = std::move(response.body)]() mutable { return decode(std::move(bytes)); };
    decodeOnWorker(url, owner, std::move(work), loaded, failed);
  });
}

}  // namespace purr
