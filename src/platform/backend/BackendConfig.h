#pragma once

#include <string>

namespace purr {

/// Where the backend is, and the keys that identify this app to it.
struct BackendConfig {
  /// The API's address, without a trailing slash.
  std::string url;
  std::string appKey;
  /// Signs every call and is never sent.
  std::string secretKey;
  /// Logs each call's path and outcome, and nothing that it carries.
  bool debugLog = false;
};

}  // namespace purr
