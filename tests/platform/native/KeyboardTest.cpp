/*
 * Checks which dialog answers Enter and Escape, and which text field may take keys, when dialogs
 * lie over each other on the two stages. Dialogs made by addDialog() append a mark to marks when a
 * key presses one of their buttons, so the order of marks tells who answered. Later dialogs lie
 * above earlier ones, and the native stage lies above the GPU stage.
 */
#include <gmock/gmock.h>

#include "platform/display/Button.h"
#include "platform/native/Keyboard.h"
#include "platform/native/TextInput.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;

class KeyboardTest : public testing::Test {
 protected:
  /// A dialog whose buttons note their name when they are pressed.
  Container& addDialog(Stage& stage, const std::string& name, bool fEnter, bool fEscape) {
    auto& dialog = stage.add<Container>();
    const auto button = [&](const std::string& mark) -> Pressable* {
      auto& made = dialog.add<Button>(Texture::fromBitmap(Bitmap::filled(50, 50, {kWhite, 0xFF})));
      made.triggered.connect(made, [this, mark] { marks.push_back(mark); });
      return &made;
    };
    // A null button means that the dialog has no answer to that key. It still keeps the key from
    // the dialogs below.
    appState<Keyboard>().setDialogKeys(dialog, fEnter ? button(name + " enter") : nullptr,
                                       fEscape ? button(name + " escape") : nullptr);
    return dialog;
  }

  std::vector<std::string> marks;
  TestApp app{{.width = 200, .height = 200}};
};

TEST_F(KeyboardTest, EnterAndEscapeGoToTheTopmostDialogInReachAndNoFurther) {
  addDialog(gpuStage(), "store", false, true);
  Container& levelUp = addDialog(gpuStage(), "level-up", false, false);
  Container& form = addDialog(nativeStage(), "form", true, false);
  // The form has no escape button, so this press is lost, and Enter marks "form enter". With the
  // form hidden, level-up swallows the next Escape; once that is disposed, the store gets its
  // turn. The last press finds the stage untouchable.
  app.press(Key::Escape);
  app.press(Key::Enter);
  form.setVisible(false);
  app.press(Key::Escape);
  levelUp.dispose();
  app.press(Key::Escape);
  app.press(Key::Enter);
  gpuStage().setTouchable(false);
  app.press(Key::Escape);
  EXPECT_THAT(marks, ElementsAre("form enter", "store escape"));
}

TEST_F(KeyboardTest, WhatAMessageCoversTakesNoKeyEvenWhereItShows) {
  Container& form = addDialog(nativeStage(), "form", false, true);
  auto& field = form.add<TextInput>(150, 40, TextFormat{.size = 30});
  auto& other = form.add<TextInput>(150, 40, TextFormat{.size = 30});
  other.setY(100);
  field.focus();
  app.type("abc");

  Container& message = addDialog(nativeStage(), "message", false, true);
  message.setPosition(160, 160);  // clear of both fields
  // Neither Tab, letters nor Backspace may change the field below, though it keeps the focus:
  // "abc" has to survive until "d" completes it.
  app.press(Key::Tab);
  app.type("XYZ");
  app.press(Key::Tab);
  app.press(Key::Backspace);
  app.type("QQ");
  app.press(Key::Escape);
  EXPECT_TRUE(field.hasFocus());
  message.dispose();
  app.type("d");
  app.press(Key::Escape);
  EXPECT_EQ(field.text(), "abcd");
  EXPECT_EQ(other.text(), "");
  EXPECT_THAT(marks, ElementsAre("message escape", "form escape"));
}

}  // namespace
}  // namespace purr::test
