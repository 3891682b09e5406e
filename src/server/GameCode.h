#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Call.h"

namespace purr::server {

/// The name under which clients run the game's custom code.
inline constexpr std::string_view kGameCodeName = "JgRmjfylOqwl3";

/// The reply to one game request. Throws a `Refusal` when the request breaks a rule.
[[nodiscard]] nlohmann::json runGameCode(Call& call);

}  // namespace purr::server
