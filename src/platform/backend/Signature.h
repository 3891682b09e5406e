#pragma once

#include <string>
#include <string_view>

namespace purr {

/// The HMAC-SHA-256 of `message`, in hexadecimal.
[[nodiscard]] std::string signature(std::string_view key, std::string_view message);

}  // namespace purr
