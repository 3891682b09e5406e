#pragma once

#include <any>

#include "platform/ui/Control.h"

namespace purr {

class List;

/// Draws one row of a list after another. The list sets these and then validates it.
class ItemRenderer : public Control {
 public:
  virtual void setOwner(List* owner) = 0;
  virtual void setIndex(int index) = 0;
  virtual void setData(const std::any* data) = 0;
};

}  // namespace purr
