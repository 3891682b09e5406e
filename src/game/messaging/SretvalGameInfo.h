#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

/// The base of each kind's answer with its rules.
class SretvalGameInfo : public SretvalJSON {
 public:
  using SretvalJSON::SretvalJSON;
};

}  // namespace purr::game
