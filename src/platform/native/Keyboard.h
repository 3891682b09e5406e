#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/native/KeyPress.h"

namespace purr {

class DisplayObject;
class Pressable;
class TextInput;

/// Knows which text input has the focus, and hands it what is typed. The app's is `appState<Keyboard>()`.
class Keyboard {
 public:
  /// Null when none has.
  [[nodiscard]] TextInput* focus() const { return _focus.get(); }
  void setFocus(TextInput* input);

  void type(std::string_view text) const;
  /// Tab goes round the inputs that are in reach, from the top down; Shift-Tab the other way. Enter and
  /// Escape press the buttons that the top-most dialog in reach named for them, or nothing. While a dialog
  /// is in reach, no key reaches an input outside the top-most one.
  void press(KeyPress key);

  /// Makes `dialog` one that Enter and Escape go to while it is the top-most in reach; a button left out
  /// makes the key do nothing there.
  void setDialogKeys(DisplayObject& dialog, Pressable* enter, Pressable* escape);

 private:
  struct DialogKeys {
    Weak<DisplayObject> dialog;
    Weak<Pressable> enter;
    Weak<Pressable> escape;
  };

  /// The top-most dialog in reach, or null.
  [[nodiscard]] const DialogKeys* topDialog() const;
  /// Whether `object` lies in the top-most dialog in reach, or there is none.
  [[nodiscard]] bool inTopDialog(const DisplayObject& object) const;
  [[nodiscard]] TextInput* listener() const;
  void moveFocus(int direction);
  void pressDialogKey(Key key);

  Weak<TextInput> _focus;
  std::vector<DialogKeys> _dialogs;
};

}  // namespace purr
