/*
 * Turns an answer into an error, with the transport's fault when the status is 0 and otherwise
 * text such as "HTTP status 404".
 */
#include "platform/net/Fetch.h"

#include <fmt/core.h>

namespace purr {

AssetError errorOf(const std::string& url, const HttpResponse& response) {
  return {response.untrusted ? AssetError::Kind::SecurityError : AssetError::Kind::IoError, url,
          response.status == 0 ? response.fault : fmt::format("HTTP status {}", response.status)};
}

}  // namespace purr
