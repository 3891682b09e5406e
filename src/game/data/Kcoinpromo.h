#pragma once

#include <optional>
#include <string>

#include "platform/core/Lifetime.h"

namespace purr::game {

/// Something the player may do once for free coins.
class Kcoinpromo {
 public:
  [[nodiscard]] static Kcoinpromo& Review();
  [[nodiscard]] static Kcoinpromo& Tollbrook();

  Kcoinpromo& setBit(int bitNew) {
    bit = bitNew;
    return *this;
  }
  void setDone(bool fDone) { _fDone = fDone; }
  [[nodiscard]] bool fDone() const { return _fDone; }

  /// The flag by which the server remembers that it was taken.
  int bit = 0;
  std::string stTitle;
  /// Does what taking it means.
  Callback functionClick;
  std::optional<std::string> urlIcon;

 private:
  bool _fDone = false;
};

}  // namespace purr::game
