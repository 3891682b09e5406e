#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "server/HttpStatus.h"
#include "server/Refusal.h"

namespace purr::server {

/// The request line and header lines of one request, as far as they have come, judged before the HTTP
/// engine reads them, so that whatever HTTP/1.1 says to refuse is refused with a text of the table.
struct RequestHead {
  /// What the engine's own memory for a connection takes with room to spare.
  static constexpr std::size_t kMaxBytes = 4 * 1024;
  static constexpr std::size_t kMaxHeaderLines = 32;

  enum class Verdict { Incomplete, Sound, Refused };
  Verdict verdict = Verdict::Incomplete;
  HttpStatus status = kOk;
  std::optional<RefusalOf<>> reason{};

  /// Judges the bytes received so far: Incomplete until the blank line that ends the headers has come,
  /// unless they break a rule or pass the limits first.
  [[nodiscard]] static RequestHead judge(std::string_view received);
};

}  // namespace purr::server
