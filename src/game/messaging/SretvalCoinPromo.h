#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

/// The promotion's coins come in the total.
class SretvalCoinPromo final : public SretvalJSON {
 public:
  using SretvalJSON::SretvalJSON;
};

}  // namespace purr::game
