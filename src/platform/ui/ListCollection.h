#pragma once

#include <any>
#include <deque>

#include "platform/core/Signal.h"

namespace purr {

/// The rows of a list. A row keeps its address for as long as the collection lives.
class ListCollection {
 public:
  void addItem(std::any item) {
    _items.push_back(std::move(item));
    changed.emit();
  }

  [[nodiscard]] int length() const { return static_cast<int>(_items.size()); }
  [[nodiscard]] const std::any& itemAt(int index) const { return _items.at(index); }

  Signal<> changed;

 private:
  std::deque<std::any> _items;
};

}  // namespace purr
