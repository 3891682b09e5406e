#pragma once

#include "platform/ui/ItemRenderer.h"

namespace purr::game {

/// The base of a list's rows. A subclass fills `sprite()` in `initialize` and rewrites it in `commitData`.
class ItemRendererList : public ItemRenderer {
 public:
  /// Its place in the list; -1 before it has one.
  [[nodiscard]] int index() const { return _index; }
  void setIndex(int index) override { update(_index, index, Data); }
  [[nodiscard]] List* owner() const { return _owner; }
  void setOwner(List* owner) override { update(_owner, owner, Data); }
  [[nodiscard]] const std::any* data() const { return _data; }
  void setData(const std::any* data) override { update(_data, data, Data); }
  [[nodiscard]] bool isSelected() const { return _isSelected; }
  void setSelected(bool isSelected);

  /// The selection has changed.
  Signal<> change;

 protected:
  [[nodiscard]] Container& sprite() const { return _sprite; }
  /// Runs when the row has changed.
  virtual void commitData() {}
  /// Gives a side that was not set from outside the content's size.
  virtual void autoSizeIfNeeded();
  virtual void layoutChildren() {}
  virtual void disposeExtra() {}

 private:
  void draw() final;
  void onDispose() final { disposeExtra(); }

  Container& _sprite = add<Container>();
  int _index = -1;
  List* _owner = nullptr;
  const std::any* _data = nullptr;
  bool _isSelected = false;
};

}  // namespace purr::game
