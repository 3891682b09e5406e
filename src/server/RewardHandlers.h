#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/Call.h"

/// Requests that bring coins without a card: achievements, the bank, promotions and purchases.
namespace purr::server::handlers {

[[nodiscard]] nlohmann::json collectAchievement(Call& call, Account& account);
[[nodiscard]] nlohmann::json collectBank(Call& call, Account& account);
[[nodiscard]] nlohmann::json upgradeBank(Call& call, Account& account);
[[nodiscard]] nlohmann::json takePromotion(Call& call, Account& account);
[[nodiscard]] nlohmann::json verifyPurchase(Call& call, Account& account);

}  // namespace purr::server::handlers
