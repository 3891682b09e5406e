/*
 * Keeps the line as UTF-32, so that one index is one character, with the selection between
 * `_anchor` and `_caret`. Both stay within the text because positions pass through `placeCaret`,
 * which clamps them. Deleting is inserting nothing over a selection.
 */
#include "platform/native/LineEditor.h"

#include <glib.h>

#include "platform/core/Unicode.h"

namespace purr {
namespace {

bool isOnOneLine(gunichar character) {
  const GUnicodeType type = g_unichar_type(character);
  return type != G_UNICODE_CONTROL && type != G_UNICODE_LINE_SEPARATOR &&
         type != G_UNICODE_PARAGRAPH_SEPARATOR;
}

std::u32string printableCharactersOf(std::string_view text, std::size_t limit) {
  std::u32string characters = decodeUtf8(text);
  // Filtered before it is cut, so dropped characters use up none of the limit.
  std::erase_if(characters,
                [](char32_t character) { return character == kBrokenCharacter || !isOnOneLine(character); });
  return characters.substr(0, limit);
}

}  // namespace

std::string LineEditor::slice(int from, int to) const {
  return encodeUtf8(std::u32string_view(_text).substr(from, to - from));
}

void LineEditor::insert(std::string_view text) {
  const int start = selectionStart();
  // The selection goes first and makes room: in a full line of 10 with 3 selected, 3 characters
  // still fit.
  _text.erase(start, selectionEnd() - start);
  const std::u32string characters = printableCharactersOf(text, std::max(0, _maxLength - length()));
  _text.insert(start, characters);
  placeCaret(start + static_cast<int>(characters.size()), false);
}

void LineEditor::erase(Step step, int direction) {
  // At the end of the text the step selects nothing, and nothing is deleted.
  if (!hasSelection()) move(step, direction, true);
  insert("");
}

void LineEditor::move(Step step, int direction, bool selecting) {
  // With 2 to 5 selected, Left goes to 2 and Right to 5, wherever the caret was.
  if (step == Step::Character && hasSelection() && !selecting) {
    placeCaret(direction < 0 ? selectionStart() : selectionEnd(), false);
  } else {
    placeCaret(positionAfter(step, direction), selecting);
  }
}

void LineEditor::placeCaret(int position, bool selecting) {
  _caret = std::clamp(position, 0, length());
  if (!selecting) _anchor = _caret;
}

void LineEditor::selectAll() {
  _anchor = 0;
  _caret = length();
}

int LineEditor::positionAfter(Step step, int direction) const {
  if (step == Step::Character) return _caret + direction;
  const int limit = direction < 0 ? 0 : length();
  if (step == Step::Line) return limit;

  int position = _caret;
  // Looks at the character ahead, so the loops must test `limit` first. In "one two", going left
  // from 7 stops at 4, then at 0; going right from 0 stops at 3, then at 7.
  const auto facesAWord = [&] { return g_unichar_isalnum(_text[direction < 0 ? position - 1 : position]); };
  while (position != limit && !facesAWord()) position += direction;
  while (position != limit && facesAWord()) position += direction;
  return position;
}

}  // namespace purr
