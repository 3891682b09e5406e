#pragma once

#include "platform/display/Pressable.h"

namespace purr {

/// A box that a tap on it or on its label turns on and off.
class CheckBox : public Pressable {
 public:
  CheckBox(const Ref<DisplayObject>& skin, const Ref<DisplayObject>& selectedSkin, bool selected);

  /// Puts a label `gap` to the right of the box, centred on its height.
  void setLabel(const Ref<DisplayObject>& label, double gap);
  [[nodiscard]] bool isSelected() const { return _selectedSkin.visible(); }

  /// With the new state.
  Signal<bool> changed;

 private:
  void select(bool selected);

  DisplayObject& _skin;
  DisplayObject& _selectedSkin;
};

}  // namespace purr
