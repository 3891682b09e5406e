#include "platform/native/Keyboard.h"

#include "platform/core/Context.h"
#include "platform/display/Screen.h"
#include "platform/native/TextInput.h"

namespace purr {
namespace {

void collectInputsInReach(const Container& container, std::vector<TextInput*>& inputs) {
  for (const auto& child : container.children()) {
    if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
      collectInputsInReach(*inner, inputs);
    } else if (auto* input = dynamic_cast<TextInput*>(child.get())) {
      if (service<Screen>().hitTest(input->stageBounds().center()) == input) inputs.push_back(input);
    }
  }
}

}  // namespace

void Keyboard::setFocus(TextInput* input) {
  TextInput* before = focus();
  _focus = input ? Weak(*input) : Weak<TextInput>();
  if (before == input) return;
  if (before) before->refresh();
  if (input) input->refresh();
}

void Keyboard::type(std::string_view text) const {
  if (TextInput* input = listener()) input->type(text);
}

void Keyboard::press(KeyPress key) {
  if (key.key == Key::Tab) {
    moveFocus(key.shift ? -1 : 1);
  } else if (TextInput* input = listener()) {
    input->press(key);
  }
}

TextInput* Keyboard::listener() const {
  return _focus && _focus->takesTouches() ? focus() : nullptr;
}

void Keyboard::moveFocus(int direction) {
  std::vector<TextInput*> inputs;
  collectInputsInReach(nativeStage(), inputs);
  if (inputs.empty()) return;
  std::stable_sort(inputs.begin(), inputs.end(), [](const TextInput* a, const TextInput* b) {
    return a->stageBounds().y < b->stageBounds().y;
  });
  if (direction < 0) std::reverse(inputs.begin(), inputs.end());

  const auto current = std::find(inputs.begin(), inputs.end(), focus());
  TextInput* next = inputs.end() - current > 1 ? current[1] : inputs.front();
  next->_editor.selectAll();
  setFocus(next);
}

}  // namespace purr
