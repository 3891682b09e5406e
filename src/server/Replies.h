#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Account.h"
#include "server/Scoreboards.h"

/// The groups of keys that replies are put together from.
namespace purr::server::replies {

/// The balance and the level.
[[nodiscard]] nlohmann::json standing(const Account& account);
/// The player's own bank level and times.
[[nodiscard]] nlohmann::json bank(const Account& account, Time now);
/// What every way of logging in answers: identity, standing and the whole bank.
[[nodiscard]] nlohmann::json profile(const Account& account, Time now);
/// Cards collected, cats discovered and all achievements.
[[nodiscard]] nlohmann::json progress(const Account& account);
[[nodiscard]] nlohmann::json achievement(const Account& account, std::size_t index);
/// A card with the bonus steps picked so far, and no value that the player has not seen.
[[nodiscard]] nlohmann::json card(const Card& card);
[[nodiscard]] nlohmann::json score(const Score& score);

}  // namespace purr::server::replies
