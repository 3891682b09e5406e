#pragma once

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace purr::game {

/// What the server says of one card. Each card kind extends it.
class iCard {
 public:
  virtual ~iCard() = default;

  /// Fills this record from the server's card object.
  virtual iCard& buildFromObject(const Json& object) {
    _price = object["price"].number();
    return *this;
  }

  [[nodiscard]] double price() const { return _price; }

 private:
  double _price = kNaN;
};

}  // namespace purr::game
