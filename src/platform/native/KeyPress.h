#pragma once

namespace purr {

/// The keys that edit text, and those that answer a dialog. Characters arrive as text instead.
enum class Key { Left, Right, Home, End, Backspace, Delete, Tab, SelectAll, Copy, Cut, Paste, Enter, Escape };

struct KeyPress {
  Key key = Key::Left;
  bool shift = false;
  /// Moves and deletes by words.
  bool control = false;
};

}  // namespace purr
