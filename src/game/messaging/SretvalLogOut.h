/*
 * Declares the answer to a log-out, which is told who or what caused it.
 */
#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

enum class LogOutBy { Player, Failure };

class SretvalLogOut final : public SretvalJSON {
 public:
  SretvalLogOut(const Json& reply, const Json& sent, LogOutBy by);
};

}  // namespace purr::game
