#pragma once

#include "game/helpers/ScreenScope.h"
#include "platform/core/Owner.h"

namespace purr::game {

/// Keeps track of a request that must not be sent again before it is answered. The request belongs to the
/// game screen, since the dialog that sent it may be closed, and opened again, meanwhile.
class SoleRequest {
 public:
  [[nodiscard]] bool fInFlight() const { return static_cast<bool>(_request); }

 protected:
  /// Gives the owner of the request's callbacks, both of which must call `end`.
  [[nodiscard]] Lifetime begin() {
    const auto request = make<Owner>();
    ScreenScope::adopt(*request);
    _request = *request;
    return *request;
  }

  void end() const {
    if (_request) _request->dispose();
  }

 private:
  Weak<Owner> _request;
};

}  // namespace purr::game
