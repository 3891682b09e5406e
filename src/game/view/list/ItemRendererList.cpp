/*
 * Redraws a row in a fixed order: changed data is committed first, so that the size is measured on
 * the new content.
 */
#include "game/view/list/ItemRendererList.h"

namespace purr::game {

void ItemRendererList::setSelected(bool isSelected) {
  if (update(_isSelected, isSelected, Selection)) change.emit();
}

void ItemRendererList::autoSizeIfNeeded() {
  setMeasuredSize(_sprite.width(), _sprite.height());
}

void ItemRendererList::draw() {
  if (isInvalid(Data)) commitData();
  autoSizeIfNeeded();
  layoutChildren();
}

}  // namespace purr::game
