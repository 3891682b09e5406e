#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/SystemText.h"
#include "platform/native/KeyPress.h"
#include "platform/native/LineEditor.h"

namespace purr {

/// One editable line in a system font, in the middle of its box's height. It scrolls when it is too long.
class TextInput : public DisplayObject {
 public:
  TextInput(double width, double height, TextFormat format);

  /// UTF-8. It can still be read after disposal.
  [[nodiscard]] std::string text() const { return _editor.text(); }
  /// Puts the caret at the end.
  void setText(std::string_view text);
  /// In characters: what goes beyond it is dropped as it is typed or pasted.
  void setMaxLength(int maxLength) { _editor.setMaxLength(maxLength); }
  /// What the player sees: a dot for each character when it is masked.
  [[nodiscard]] std::string shownText() const { return shownUpTo(_editor.length()); }

  /// A masked one shows dots, and its text cannot be copied.
  [[nodiscard]] bool masked() const { return _masked; }
  void setMasked(bool masked);
  /// It has none at first.
  void setBackground(Color color) { change(_background, color); }

  /// Takes the keyboard, which it has until a touch begins elsewhere or it leaves the stage.
  void focus();
  [[nodiscard]] bool hasFocus() const;

  [[nodiscard]] Rect localBounds() const override { return _box; }

 protected:
  void paint(Painter& painter, const Brush& brush) override;

 private:
  friend class Keyboard;

  void type(std::string_view text);
  void press(KeyPress key);
  void onTouch(const Touch& touch);
  /// After any change of the text, the caret or the focus.
  void refresh();

  [[nodiscard]] std::string shownUpTo(int position) const;
  [[nodiscard]] double xOf(int position) const;
  [[nodiscard]] int positionAt(double x) const;

  Rect _box;
  TextFormat _format;
  std::optional<Color> _background;
  bool _masked = false;
  LineEditor _editor;
  std::string _lineText;
  std::unique_ptr<SystemText> _line;
  double _scroll = 0;
  bool _caretLit = false;
  Task _blinking;
  /// Pending for as long as another tap would make a double one.
  Task _firstTap;
};

}  // namespace purr
