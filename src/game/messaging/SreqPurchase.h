#pragma once

#include "game/data/Kcard.h"
#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalPurchase.h"

namespace purr::game {

/// Has the server verify and credit a purchase made in the platform's store.
class SreqPurchase final : public Sreq<SretvalPurchase> {
 public:
  SreqPurchase(const Kcard& kcard, const std::string& productId, const std::string& token,
               double dtickPurchase, const std::string& orderId, const std::string& platform)
      : Sreq(buildAnswer<SretvalPurchase>, Kreqid::VerifyPurchase) {
    addToJSON("card", kcard.id);
    addToJSON("productId", productId);
    addToJSON("token", token);
    addToJSON("dtickPurchase", dtickPurchase);
    addToJSON("orderId", orderId);
    addToJSON("platform", platform);
  }
};

}  // namespace purr::game
