#pragma once

#include "platform/display/Container.h"

namespace purr {

/// A container that gathers its changes and redraws once, at `validate`.
class Control : public Container {
 public:
  enum Change : unsigned { Data = 1, Selection = 2, Layout = 4 };

  /// Sets it up the first time, and brings it up to date when something has changed.
  void validate();

  /// A side that was never set from outside is the control's to choose.
  void setExplicitWidth(double width) { update(_explicitWidth, width, Layout); }
  void setExplicitHeight(double height) { update(_explicitHeight, height, Layout); }

  [[nodiscard]] Rect localBounds() const override {
    return {0, 0, _explicitWidth.value_or(_measured.x), _explicitHeight.value_or(_measured.y)};
  }

 protected:
  /// Runs once, before the first `draw`.
  virtual void initialize() {}
  virtual void draw() = 0;

  /// Whether that has changed since the last `draw`.
  [[nodiscard]] bool isInvalid(Change change) const { return (_changes & change) != 0; }
  void setMeasuredSize(double width, double height) { _measured = {width, height}; }

  /// Sets a property and notes the change; false when it already had that value.
  template <class T>
  bool update(T& field, const std::type_identity_t<T>& value, Change change) {
    if (field == value) return false;
    field = value;
    _changes |= change;
    return true;
  }

 private:
  std::optional<double> _explicitWidth;
  std::optional<double> _explicitHeight;
  Point _measured;
  unsigned _changes = Data | Selection | Layout;
  bool _initialized = false;
};

}  // namespace purr
