#pragma once

#include "platform/backend/CustomCodeService.h"
#include "platform/backend/ScoreBoardService.h"
#include "platform/backend/UserService.h"

namespace purr {

/// The way in to the backend: it holds the app's keys and builds the services, which outlive it freely.
class BackendClient {
 public:
  explicit BackendClient(BackendConfig config) : _config(std::move(config)) {}

  /// Whether the services built from now on log their calls.
  void setDebugLog(bool on) { _config.debugLog = on; }

  [[nodiscard]] UserService buildUserService() const { return UserService(_config); }
  [[nodiscard]] ScoreBoardService buildScoreBoardService() const { return ScoreBoardService(_config); }
  [[nodiscard]] CustomCodeService buildCustomCodeService() const { return CustomCodeService(_config); }

 private:
  BackendConfig _config;
};

}  // namespace purr
