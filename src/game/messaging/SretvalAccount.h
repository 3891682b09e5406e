#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

/// The base of the answers that replace the stored account.
class SretvalAccount : public SretvalJSON {
 public:
  using SretvalJSON::SretvalJSON;

  /// A reply that names nobody would overwrite a guest, whose name only this device knows.
  [[nodiscard]] static bool fUsable(const Json& reply);

 protected:
  /// Takes the account and its bank from the reply.
  static void loadAccount(const Json& reply, bool fSkipSessionId = false);
};

}  // namespace purr::game
