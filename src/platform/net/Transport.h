#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace purr {

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, else a GET.
  std::optional<std::string> body;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
  /// 0 when no answer came; `fault` then says why.
  int status = 0;
  std::string body;
  std::string fault;
  /// The fault was that the server could not prove who it is.
  bool untrusted = false;

  [[nodiscard]] bool ok() const { return status == 200; }
};

/// Carries requests to a server. The app's own is `service<Transport>()`.
class Transport {
 public:
  using Done = std::function<void(HttpResponse)>;

  virtual ~Transport() = default;

  /// Calls `done` exactly once, from a later event, unless `owner` has gone by then.
  virtual void send(HttpRequest request, Lifetime owner, Done done) = 0;
  /// Moves the transfers along without blocking; the main loop calls it on every frame.
  virtual void poll() {}
  /// Whether polling has nothing to move.
  [[nodiscard]] virtual bool idle() const { return true; }
};

}  // namespace purr
