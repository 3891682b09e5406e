#pragma once

#include <optional>

#include "platform/core/Json.h"

namespace purr::game {

/// An id that came as a number or as its text; none for anything else.
[[nodiscard]] std::optional<int> readId(const Json& id);

}  // namespace purr::game
