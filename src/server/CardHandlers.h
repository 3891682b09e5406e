/*
 * Declares the game's handlers, which return their reply as JSON; all but gameInfo also take the
 * player's account, which those that buy, choose or collect change in place.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Call.h"

/// Requests that play cards and tournaments.
namespace purr::server::handlers {

[[nodiscard]] nlohmann::json gameInfo(Call& call);
[[nodiscard]] nlohmann::json enterGame(Call& call, Account& account);
[[nodiscard]] nlohmann::json enterTournament(Call& call, Account& account);
[[nodiscard]] nlohmann::json buyCard(Call& call, Account& account);
[[nodiscard]] nlohmann::json gameChoice(Call& call, Account& account);
[[nodiscard]] nlohmann::json collectCard(Call& call, Account& account);

}  // namespace purr::server::handlers
