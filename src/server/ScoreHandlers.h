#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Call.h"

/// The scoreboard service, which anyone who can sign a call may read.
namespace purr::server::handlers {

[[nodiscard]] nlohmann::json topScores(Call& call);
[[nodiscard]] nlohmann::json userScore(Call& call);

}  // namespace purr::server::handlers
