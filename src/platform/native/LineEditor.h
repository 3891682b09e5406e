#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace purr {

/// One line of text with its caret and selection. Positions count characters; text goes in and out as UTF-8.
class LineEditor {
 public:
  enum class Step { Character, Word, Line };

  /// More is dropped, so that a huge paste cannot stall a frame.
  static constexpr int kMaxLength = 256;

  [[nodiscard]] std::string text() const { return slice(0, length()); }
  [[nodiscard]] std::string slice(int from, int to) const;
  [[nodiscard]] int length() const { return static_cast<int>(_text.size()); }
  /// Characters beyond it are dropped as they come; it is `kMaxLength` at first, and never more.
  void setMaxLength(int maxLength) { _maxLength = std::clamp(maxLength, 0, kMaxLength); }

  [[nodiscard]] int caret() const { return _caret; }
  [[nodiscard]] int selectionStart() const { return std::min(_anchor, _caret); }
  [[nodiscard]] int selectionEnd() const { return std::max(_anchor, _caret); }
  [[nodiscard]] bool hasSelection() const { return _anchor != _caret; }

  /// Replaces the selection. Control characters and broken UTF-8 are left out.
  void insert(std::string_view text);
  /// Deletes the selection or, without one, a step to the left (`direction` -1) or right (1).
  void erase(Step step, int direction);
  void move(Step step, int direction, bool selecting);
  void placeCaret(int position, bool selecting);
  void selectAll();

 private:
  [[nodiscard]] int positionAfter(Step step, int direction) const;

  std::u32string _text;
  int _anchor = 0;
  int _caret = 0;
  int _maxLength = kMaxLength;
};

}  // namespace purr
