#pragma once

#include <map>

#include "platform/net/Transport.h"

namespace purr::test {

/// Answers each request on the next frame with what was served at its address, or else with 404.
class FakeTransport final : public Transport {
 public:
  void serve(const std::string& url, std::string body) { _bodies[url] = std::move(body); }
  /// Every address that was asked for, in order.
  [[nodiscard]] const std::vector<std::string>& requested() const { return _requested; }

  void send(HttpRequest request, Lifetime owner, Done done) override;

 private:
  std::map<std::string, std::string> _bodies;
  std::vector<std::string> _requested;
};

}  // namespace purr::test
