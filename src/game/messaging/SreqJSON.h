#pragma once

#include <memory>

#include "game/messaging/CallbackDefault.h"
#include "protocol/Message.h"

namespace purr::game {

/// What a request asks for: its body's "msg".
using Kreqid = protocol::Message;

/// A request's body, with the keys that all have in common. It is fixed when the request is built.
class SreqJSON {
 public:
  [[nodiscard]] const Json& body() const { return _body; }

 protected:
  explicit SreqJSON(Kreqid kreqid);
  /// A body of its own, without the common keys.
  explicit SreqJSON(Json body) : _body(std::move(body)) {}

  void addToJSON(std::string_view key, const Json& value) { _body.set(key, value); }
  /// Sends the body. Its outcome goes to `handler`, unless `wanted` has ended or another account has logged
  /// in.
  void post(const Lifetime& wanted, const std::shared_ptr<const CallbackDefault>& handler) const;

 private:
  Json _body;
};

}  // namespace purr::game
