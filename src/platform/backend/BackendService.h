#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/backend/BackendConfig.h"
#include "platform/core/Json.h"
#include "platform/core/Lifetime.h"

namespace purr {

/// Why a call failed.
struct BackendFault {
  /// The backend's own report, as JSON text, when it refused the call; otherwise the same as `details`.
  std::string message;
  /// The reason in plain words, fit to show to a player.
  std::string details;
};

/// What the backend's services share. Each call ends on a later frame in exactly one reply or one fault,
/// unless its owner has gone by then. The service itself need not live that long.
class BackendService {
 public:
  using OnReply = std::function<void(const Json& reply)>;
  using OnFault = std::function<void(const BackendFault& fault)>;

  explicit BackendService(BackendConfig config) : _config(std::move(config)) {}

  /// Goes with every later call of this service.
  void setSessionId(std::string sessionId) { _sessionId = std::move(sessionId); }
  /// Goes with every later call of this service.
  void setMetaHeader(std::string_view name, std::string_view value) { _meta.set(name, value); }

 protected:
  /// Signs and sends a call. A reply is always a JSON object.
  void call(const std::string& path, const Json& body, Lifetime owner, OnReply onReply,
            OnFault onFault) const;

 private:
  BackendConfig _config;
  std::optional<std::string> _sessionId;
  Json _meta = Json::object();
};

}  // namespace purr
