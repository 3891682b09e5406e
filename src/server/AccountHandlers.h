#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Call.h"

/// Requests about who the player is.
namespace purr::server::handlers {

/// The account that the call's session belongs to; refuses a call that has none or names another.
[[nodiscard]] Account sessionAccount(Call& call);

[[nodiscard]] nlohmann::json createGuest(Call& call);
[[nodiscard]] nlohmann::json registerUser(Call& call);
[[nodiscard]] nlohmann::json authenticate(Call& call);
[[nodiscard]] nlohmann::json resetPassword(Call& call);
[[nodiscard]] nlohmann::json userData(Call& call, Account& account);
[[nodiscard]] nlohmann::json logout(Call& call, Account& account);

}  // namespace purr::server::handlers
