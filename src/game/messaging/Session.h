#pragma once

#include "platform/core/Owner.h"

namespace purr::game {

/// Keeps one account's answers and state away from the next account's.
class Session {
 public:
  [[nodiscard]] static Session& inst();

  /// Ends at the next login, so that answers and failures meant for the account before go nowhere.
  [[nodiscard]] Lifetime lifetime() const { return *_account; }
  /// Another account is about to be loaded.
  void logIn();
  void logOut();
  [[nodiscard]] bool fLoggedOut() const { return _fLoggedOut; }

 private:
  Ref<Owner> _account = make<Owner>();
  bool _fLoggedOut = false;
};

}  // namespace purr::game
