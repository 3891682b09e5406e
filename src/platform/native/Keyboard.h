#pragma once

#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/native/KeyPress.h"

namespace purr {

class TextInput;

/// Knows which text input has the focus, and hands it what is typed. The app's is `appState<Keyboard>()`.
class Keyboard {
 public:
  /// Null when none has.
  [[nodiscard]] TextInput* focus() const { return _focus.get(); }
  void setFocus(TextInput* input);

  void type(std::string_view text) const;
  /// Tab goes round the inputs that are in reach, from the top down; Shift-Tab the other way.
  void press(KeyPress key);

 private:
  [[nodiscard]] TextInput* listener() const;
  void moveFocus(int direction);

  Weak<TextInput> _focus;
};

}  // namespace purr
