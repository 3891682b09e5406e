/*
 * Copies the outcome of a purchase out of the reply for the caller to read. Apart from the level
 * and coins that the base applies, it changes no model.
 */
#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalPurchase final : public SretvalJSON {
 public:
  SretvalPurchase(const Json& reply, const Json& sent)
      : SretvalJSON(reply, sent),
        fSuccess(reply["success"].boolean()),
        coinGive(reply["coinGive"].number()),
        errorMessage(reply["errorMessage"].text()) {}

  bool fSuccess;
  /// What the server credited.
  double coinGive;
  std::optional<std::string> errorMessage;
};

}  // namespace purr::game
