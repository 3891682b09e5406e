/*
 * Joins a `LineEditor`, which holds the text, to a `SystemText`, which shows it. Keys, typed text
 * and touches change the editor and then call `refresh`, which renews the line, the scroll and the
 * blinking caret for `paint`. The editor counts characters but the line counts bytes of the shown
 * text; `xOf` and `positionAt` convert between them.
 */
#include "platform/native/TextInput.h"

#include "platform/core/Context.h"
#include "platform/core/Desktop.h"
#include "platform/core/Unicode.h"
#include "platform/native/Keyboard.h"
#include "platform/render/Painter.h"

namespace purr {
namespace {

constexpr double kPadding = 4;
constexpr double kCaretWidthPerFontSize = 1.0 / 16;
constexpr Color kSelectionColor = 0xA8CEFF;
constexpr Seconds kBlinkTime = 0.5s;
constexpr Seconds kDoubleTapTime = 0.35s;
// One character but three bytes, so byte offsets in a masked line differ from those in its text.
constexpr std::string_view kMask = "•";

}  // namespace

TextInput::TextInput(double width, double height, TextFormat format)
    : _box{0, 0, width, height}, _format(std::move(format)) {
  touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
  removedFromStage.connect(*this, [this] {
    // Asks first, so that leaving the stage does not take the focus from another input.
    if (hasFocus()) appState<Keyboard>().setFocus(nullptr);
  });
  refresh();
}

void TextInput::setText(std::string_view text) {
  _editor.selectAll();
  type(text);
}

void TextInput::setMasked(bool masked) {
  _masked = masked;
  refresh();
}

void TextInput::focus() {
  appState<Keyboard>().setFocus(this);
}

bool TextInput::hasFocus() const {
  return appState<Keyboard>().focus() == this;
}

void TextInput::type(std::string_view text) {
  _editor.insert(text);
  refresh();
}

void TextInput::press(KeyPress key) {
  using Step = LineEditor::Step;
  // Jumping by words would give away where a password has its spaces.
  const Step word = _masked ? Step::Line : Step::Word;
  // In a masked input, Control with Left thus goes to the start, and with Backspace, when nothing
  // is selected, deletes all before the caret.
  const Step step = key.control ? word : Step::Character;
  switch (key.key) {
    case Key::Left:
      _editor.move(step, -1, key.shift);
      break;
    case Key::Right:
      _editor.move(step, 1, key.shift);
      break;
    case Key::Home:
      _editor.move(Step::Line, -1, key.shift);
      break;
    case Key::End:
      _editor.move(Step::Line, 1, key.shift);
      break;
    case Key::Backspace:
      _editor.erase(step, -1);
      break;
    case Key::Delete:
      _editor.erase(step, 1);
      break;
    case Key::SelectAll:
      _editor.selectAll();
      break;
    case Key::Paste:
      _editor.insert(service<Desktop>().clipboardText());
      break;
    case Key::Copy:
    case Key::Cut:
      // Without a selection the clipboard keeps what it has.
      if (_masked || !_editor.hasSelection()) break;
      service<Desktop>().setClipboardText(_editor.slice(_editor.selectionStart(), _editor.selectionEnd()));
      if (key.key == Key::Cut) _editor.insert("");
      break;
    case Key::Tab:
    case Key::Enter:
    case Key::Escape:
      break;
  }
  refresh();
}

void TextInput::onTouch(const Touch& touch) {
  const int position = positionAt(globalToLocal(touch.position).x);
  if (touch.phase == TouchPhase::Began) {
    focus();
    // The second tap must come in time and fall on the same character position, where the first
    // one put the caret.
    if (_firstTap.pending() && position == _editor.caret()) {
      _editor.selectAll();
    } else {
      _editor.placeCaret(position, false);
    }
    // The task does nothing itself; only whether it is still pending matters.
    _firstTap = after(kDoubleTapTime, [] {});
  } else if (touch.phase == TouchPhase::Moved && position != positionAt(globalToLocal(touch.previous).x)) {
    _editor.placeCaret(position, true);
  }
  refresh();
}

void TextInput::refresh() {
  // Moving the caret leaves the text as it was, so the line is made anew only when needed. The
  // constructor's call makes the first one, on which `paint` relies.
  if (std::string shown = shownText(); !_line || shown != _lineText) {
    _line = std::make_unique<SystemText>(shown, _format);
    _lineText = std::move(shown);
  }

  const double room = std::max(0.0, _box.width - 2 * kPadding);
  // Without focus the caret counts as 0, which scrolls the line back to its start.
  const double caret = hasFocus() ? _line->caretX(shownUpTo(_editor.caret()).size()) : 0;
  // Scrolls just far enough to show the caret: with room for 100 and the caret at 150, a scroll of
  // 0 becomes 50. The next clamp closes the gap at the right after the text has become shorter.
  _scroll = std::clamp(_scroll, caret - room, caret);
  _scroll = std::clamp(_scroll, 0.0, std::max(0.0, _line->size().x - room));

  // Starting over leaves the caret lit after each change, so it does not vanish during typing.
  _blinking.cancel();
  _caretLit = hasFocus() && !_editor.hasSelection();
  if (_caretLit) _blinking = every(kBlinkTime, [this] { change(_caretLit, !_caretLit); });
  invalidate();
}

void TextInput::paint(Painter& painter, const Brush& brush) {
  if (_background) painter.fill(brush, _box, *_background);

  const Rect box = brush.transform.map(_box);
  const Rect clip = brush.clip ? box.intersected(*brush.clip) : box;
  Brush inside = brush;
  // Points to a local, which has to live until the last drawing with `inside`.
  inside.clip = &clip;

  const double height = _line->size().y;
  const double top = (_box.height - height) / 2;
  // The selection and the caret are drawn before the text, which thus lies over them.
  if (hasFocus() && _editor.hasSelection()) {
    const Rect selection =
        Rect::spanning({xOf(_editor.selectionStart()), top}, {xOf(_editor.selectionEnd()), top + height});
    painter.fill(inside, selection, kSelectionColor);
  }
  if (_caretLit) {
    const double width = _format.size * kCaretWidthPerFontSize;
    painter.fill(inside, {xOf(_editor.caret()) - width / 2, top, width, height}, _format.color);
  }
  // The same shift as in `xOf`; if they differed, the caret would stand beside its character.
  inside.transform = brush.transform * Matrix::scaling(1, {kPadding - _scroll, top});
  _line->paint(painter, inside, _format.color);
}

std::string TextInput::shownUpTo(int position) const {
  if (!_masked) return _editor.slice(0, position);
  std::string dots;
  for (int i = 0; i < position; ++i) dots += kMask;
  return dots;
}

double TextInput::xOf(int position) const {
  return kPadding - _scroll + _line->caretX(shownUpTo(position).size());
}

int TextInput::positionAt(double x) const {
  // Takes the shown text before the touched point and counts the bytes that start a character. Six
  // bytes of a masked line are two dots, so the position is 2.
  const std::string_view before =
      std::string_view(_lineText).substr(0, _line->byteAt(x - kPadding + _scroll));
  return static_cast<int>(std::count_if(before.begin(), before.end(), startsACharacter));
}

}  // namespace purr
