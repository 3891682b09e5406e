/*
 * Sends typed text and keys to the focused input, and Enter and Escape to the buttons of a dialog.
 * `topDialog` decides both: it picks the dialog drawn last among those that take touches, and
 * inputs outside it are cut off. The focus and the dialogs are held weakly, so each may be gone by
 * the next key.
 */
#include "platform/native/Keyboard.h"

#include "platform/core/Context.h"
#include "platform/display/Pressable.h"
#include "platform/display/Screen.h"
#include "platform/native/TextInput.h"

namespace purr {
namespace {

void collectInputsInReach(const Container& container, std::vector<TextInput*>& inputs) {
  for (const auto& child : container.children()) {
    if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
      collectInputsInReach(*inner, inputs);
    } else if (auto* input = dynamic_cast<TextInput*>(child.get())) {
      // An input counts only if a touch at its center would reach it, which leaves out those that
      // are covered there.
      if (service<Screen>().hitTest(input->stageBounds().center()) == input) inputs.push_back(input);
    }
  }
}

/// Where it is drawn, from its stage down: a greater order lies above a lesser. The native stage is on top.
std::vector<std::size_t> drawingOrder(const DisplayObject& object) {
  // Holds the child index at each level, gathered from the object upwards and then reversed. The
  // first child of the native stage's third child gives {1, 2, 0}. Vectors compare entry by entry
  // and a prefix is the lesser, so a dialog inside another lies above it.
  std::vector<std::size_t> order;
  for (const DisplayObject* at = &object; at->parent(); at = at->parent()) {
    const auto& siblings = at->parent()->children();
    const auto found = std::ranges::find(siblings, at, &Ref<DisplayObject>::get);
    order.push_back(static_cast<std::size_t>(found - siblings.begin()));
  }
  order.push_back(object.stage() == &nativeStage() ? 1 : 0);
  std::ranges::reverse(order);
  return order;
}

}  // namespace

void Keyboard::setFocus(TextInput* input) {
  TextInput* before = focus();
  // Set before the refreshes, because `refresh` asks `hasFocus` whether to show a caret.
  _focus = input ? Weak(*input) : Weak<TextInput>();
  if (before == input) return;
  if (before) before->refresh();
  if (input) input->refresh();
}

void Keyboard::type(std::string_view text) const {
  if (TextInput* input = listener()) input->type(text);
}

void Keyboard::press(KeyPress key) {
  if (key.key == Key::Enter || key.key == Key::Escape) {
    pressDialogKey(key.key);
  } else if (key.key == Key::Tab) {
    moveFocus(key.shift ? -1 : 1);
  } else if (TextInput* input = listener()) {
    input->press(key);
  }
}

void Keyboard::setDialogKeys(DisplayObject& dialog, Pressable* enter, Pressable* escape) {
  // Removes the dialog's earlier entry too, so a new call replaces its keys.
  std::erase_if(_dialogs,
                [&dialog](const DialogKeys& keys) { return !keys.dialog || keys.dialog.get() == &dialog; });
  const auto weak = [](Pressable* button) { return button ? Weak(*button) : Weak<Pressable>(); };
  _dialogs.push_back({dialog, weak(enter), weak(escape)});
}

const Keyboard::DialogKeys* Keyboard::topDialog() const {
  const DialogKeys* top = nullptr;
  std::vector<std::size_t> orderOfTop;
  for (const DialogKeys& keys : _dialogs) {
    if (!keys.dialog || !keys.dialog->takesTouches()) continue;
    std::vector<std::size_t> order = drawingOrder(*keys.dialog);
    if (top && order < orderOfTop) continue;
    orderOfTop = std::move(order);
    top = &keys;
  }
  return top;
}

void Keyboard::pressDialogKey(Key key) {
  std::erase_if(_dialogs, [](const DialogKeys& keys) { return !keys.dialog; });
  const DialogKeys* top = topDialog();
  if (!top) return;
  // Copied out, because `top` points into `_dialogs`, which may change while the button's action
  // runs.
  const Weak<Pressable> button = key == Key::Enter ? top->enter : top->escape;
  if (button) button->trigger();
}

bool Keyboard::inTopDialog(const DisplayObject& object) const {
  const DialogKeys* top = topDialog();
  if (!top) return true;
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if (at == top->dialog.get()) return true;
  }
  return false;
}

// A covered input keeps the focus, and so hears keys again once the dialog is out of reach.
TextInput* Keyboard::listener() const {
  // What a dialog covers takes no key, even where the dialog leaves it in sight.
  return _focus && _focus->takesTouches() && inTopDialog(*_focus) ? focus() : nullptr;
}

void Keyboard::moveFocus(int direction) {
  std::vector<TextInput*> inputs;
  collectInputsInReach(nativeStage(), inputs);
  std::erase_if(inputs, [this](const TextInput* input) { return !inTopDialog(*input); });
  if (inputs.empty()) return;
  // Inputs at the same height keep the order in which they were collected.
  std::stable_sort(inputs.begin(), inputs.end(), [](const TextInput* a, const TextInput* b) {
    return a->stageBounds().y < b->stageBounds().y;
  });
  if (direction < 0) std::reverse(inputs.begin(), inputs.end());

  const auto current = std::find(inputs.begin(), inputs.end(), focus());
  // From the last input, or when the focus is on none of these, it goes to the front. Of three,
  // the first has a distance of 3 to the end and steps on; the last has 1 and wraps.
  TextInput* next = inputs.end() - current > 1 ? current[1] : inputs.front();
  // Selected first, so that the refresh in `setFocus` already sees the selection.
  next->_editor.selectAll();
  setFocus(next);
}

}  // namespace purr
