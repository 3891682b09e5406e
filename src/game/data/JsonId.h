#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace purr::game {

/// An id that came as a number or as its text; none for anything else.
[[nodiscard]] std::optional<int> readId(const Json& id);

/// The entries of an answer's `key` in the order of their ids 0, 1, 2 ...: a list as it stands, or an object
/// whose members are named by the ids in decimal, up to the first id it lacks. Anything else gives nothing,
/// which empties the whole model that the key fills, so the first such answer of each key is logged.
[[nodiscard]] std::vector<Json> readById(const Json& value, std::string_view key);

}  // namespace purr::game
