/*
 * Shows one of two skins and swaps them at each trigger. The visibility of the selected skin is
 * itself the state, so there is no flag to keep in step.
 */
#include "platform/ui/CheckBox.h"

namespace purr {

CheckBox::CheckBox(const Ref<DisplayObject>& skin, const Ref<DisplayObject>& selectedSkin, bool selected)
    : _skin(addChild(skin)), _selectedSkin(addChild(selectedSkin)) {
  // Setting the first state emits nothing; changed is emitted only after a trigger.
  select(selected);
  triggered.connect(*this, [this] {
    select(!isSelected());
    changed.emit(isSelected());
  });
}

void CheckBox::setLabel(const Ref<DisplayObject>& label, double gap) {
  addChild(label).setPosition(_skin.width() + gap, (_skin.height() - label->height()) / 2);
}

void CheckBox::select(bool selected) {
  _skin.setVisible(!selected);
  _selectedSkin.setVisible(selected);
}

}  // namespace purr
