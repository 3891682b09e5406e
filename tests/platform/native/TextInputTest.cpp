/*
 * Drives single-line text fields by keys, typing, clipboard and mouse, and compares the text, the
 * pixels or the focus that result. The fixture has one field at the top of the stage, and
 * addInput() puts more below it. Keys go to whichever field has the focus, so a test first
 * focuses, taps or tabs to one.
 */
#include <gtest/gtest.h>

#include "platform/native/TextInput.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

class TextInputTest : public testing::Test {
 protected:
  static TextInput& addInput(double y) {
    auto& input = nativeStage().add<TextInput>(200, 40, TextFormat{.size = 30});
    input.setPosition(50, y);
    input.setBackground(kWhite);
    return input;
  }

  TestApp app{{.width = 400, .height = 200}};
  // Has to come after app, because addInput() needs the stage that app sets up.
  TextInput& input = addInput(0);
};

TEST_F(TextInputTest, EditsByCharactersWordsAndSelections) {
  const KeyPress left{Key::Left};
  const KeyPress selectLeft{.key = Key::Left, .shift = true};
  // The "|" typed after the keys shows where the caret ended, and replaces a selection if there is
  // one. In the third case Backspace at the start does nothing, then Right and Delete take out "á"
  // whole, though it is two bytes long. setText leaves the caret at the end, where the first
  // case's keys change nothing.
  const std::vector<std::pair<std::vector<KeyPress>, std::string>> cases = {
      {{{Key::Right}, {Key::Delete}}, "más gató€|"},
      {{{Key::Backspace}, left}, "más gat|ó"},
      {{{Key::Home}, {Key::Backspace}, {Key::Right}, {Key::Delete}}, "m|s gató€"},
      {{selectLeft, selectLeft}, "más gat|"},
      {{selectLeft, selectLeft, left}, "más gat|ó€"},
      {{{.key = Key::Backspace, .control = true}}, "más |"},
      {{{Key::Home}, {.key = Key::Right, .control = true}, {.key = Key::End, .shift = true}}, "más|"},
      {{{Key::SelectAll}, {Key::Copy}, {Key::End}, {Key::Paste}}, "más gató€más gató€|"},
  };
  input.focus();
  for (const auto& [keys, expected] : cases) {
    input.setText("más gató€");
    for (const KeyPress key : keys) app.press(key);
    app.type("|");
    EXPECT_EQ(input.text(), expected);
  }
}

TEST_F(TextInputTest, APasteBringsOnlyOneValidLineOfLimitedLength) {
  input.focus();
  // The length is given because the text holds a zero byte. Line breaks, the tab, the zero, the
  // lone 0xFF and the unfinished character at the end have to go, which leaves "abc".
  app.clipboard() = std::string("a\r\n\tb\xFF\0c\xE2\x82", 10);
  app.press(Key::Paste);
  EXPECT_EQ(input.text(), "abc");
  app.clipboard() = std::string(100'000, 'x');
  app.press(Key::Paste);
  EXPECT_EQ(input.text().size(), LineEditor::kMaxLength);
}

TEST_F(TextInputTest, AMaskedOneNeitherShowsNorCopiesItsText) {
  input.setMasked(true);
  app.tap(input);
  app.type("sécret");
  for (const Key key : {Key::SelectAll, Key::Copy, Key::Cut}) app.press(key);
  // Six dots for six characters, although the text has seven bytes.
  EXPECT_EQ(input.shownText(), "••••••");
  EXPECT_EQ(input.text(), "sécret");
  EXPECT_EQ(app.clipboard(), "");
}

TEST_F(TextInputTest, TheMousePlacesTheCaretAndSelects) {
  constexpr double kDigitWidth = 16.7;
  // 54 is the field's x of 50 and 4 of inner margin, so after(2) is 87.4, the gap behind the
  // second digit.
  const auto after = [](int digits) { return Point{54 + digits * kDigitWidth, 20}; };
  input.setText("012345");
  app.tap(after(2));
  app.type("9");
  EXPECT_EQ(input.text(), "0192345");
  // Dragging backwards from gap 5 to gap 1 of "0192345" selects "1923", and deleting that leaves
  // "045".
  app.drag(after(5), after(1));
  app.press(Key::Delete);
  EXPECT_EQ(input.text(), "045");

  // The pause keeps the drag's press out of the next series. The two taps then form a double tap,
  // which selects the word that "7" replaces.
  app.run(1s);
  app.tap(after(2));
  app.tap(after(2));
  app.type("7");
  EXPECT_EQ(input.text(), "7");
}

TEST_F(TextInputTest, ALongTextScrollsToItsCaretAndStaysInItsBox) {
  auto format = TextFormat{.size = 30, .color = 0xFF0000};
  auto& red = nativeStage().add<TextInput>(200, 40, format);
  red.setPosition(50, 100);
  red.focus();
  // The trailing spaces make the position of the scroll visible: with the caret behind them,
  // blocks fill the left of the box and its right is empty. After Home the right is filled too.
  // Pixels 40 and 260 lie outside the box, which spans 50 to 250.
  app.type("███████████████████████        ");
  const Bitmap picture = app.capture();
  EXPECT_EQ(picture.pixelAt(60, 120).color, format.color);
  EXPECT_EQ(picture.pixelAt(230, 120).color, kBlack);
  EXPECT_EQ(picture.pixelAt(40, 120).color, kBlack);

  app.press(Key::Home);
  EXPECT_EQ(app.colorAt({230, 120}), format.color);
  EXPECT_EQ(app.colorAt({260, 120}), kBlack);
}

TEST_F(TextInputTest, TabGoesRoundWhatIsInReachFromTheTopDown) {
  // Made before the one at 50, so the order of Tab has to follow the position and not the order of
  // creation. The hidden field at 100 is passed over.
  TextInput& last = addInput(150);
  addInput(100).setVisible(false);
  TextInput& second = addInput(50);
  for (const TextInput* expected : {&input, &second, &last, &input}) {
    app.press(Key::Tab);
    EXPECT_TRUE(expected->hasFocus()) << expected->y();
  }
  app.press({.key = Key::Tab, .shift = true});
  EXPECT_TRUE(last.hasFocus());
}

TEST_F(TextInputTest, TypingGoesNowhereOnceItIsHiddenLeftOrGone) {
  // Keeps the field readable after dispose().
  const Ref<TextInput> kept = refTo(input);
  input.focus();
  input.setVisible(false);
  app.type("hidden");
  input.setVisible(true);
  // The focus outlasts a spell of being hidden, so this letter arrives without another focus().
  // The tap on empty stage does end it.
  app.type("a");
  app.tap({390, 190});
  app.type("left");
  input.focus();
  input.dispose();
  app.type("gone");
  EXPECT_EQ(kept->text(), "a");
}

}  // namespace
}  // namespace purr::test
