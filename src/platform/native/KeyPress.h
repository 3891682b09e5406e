#pragma once

namespace purr {

/// The keys that edit text. Characters arrive as text instead.
enum class Key { Left, Right, Home, End, Backspace, Delete, Tab, SelectAll, Copy, Cut, Paste };

struct KeyPress {
  Key key = Key::Left;
  bool shift = false;
  /// Moves and deletes by words.
  bool control = false;
};

}  // namespace purr
