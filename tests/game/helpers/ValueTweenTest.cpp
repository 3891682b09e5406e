/*
 * Checks how ValueTween moves a shown number to its target in half a second and writes it to a
 * text field. Updates set or add to the target, the clock is moved by hand, and the text and the
 * count of completions tell how far the glide has come.
 */
#include "game/helpers/DisplayH.h"
#include "game/helpers/ValueTween.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

class ValueTweenTest : public test::GameTest {
 protected:
  void SetUp() override {
    startBare();
    field = &gpuStage().addChild(DisplayH::makeTextFieldSmall("", 20, Kfont::Basic()));
  }

  ValueTween& number(double value, ValueTween::Getter getter = {}, Signal<>* source = nullptr) {
    auto& made = appOwner().own<ValueTween>(value, *field, std::move(getter), source);
    // The connection belongs to the tween itself, and the counter is shared by the tweens of a
    // test.
    made.complete.connect(made, [this] { ++completions; });
    return made;
  }

  TextField* field = nullptr;
  int completions = 0;
};

TEST_F(ValueTweenTest, EachUpdateRestartsTheGlideFromWhatShows) {
  ValueTween& tween = number(0);
  tween.update(1000);
  run(0.25s);
  // At half the time a cubic ease-out has covered 1 - 0.5^3 = 0.875 of the way.
  EXPECT_EQ(field->text(), "875");
  // The flag adds to the target and not to the 875 shown: 1000 + 234.5 is 1234.5, written "1,235".
  // The half second starts again here.
  tween.update(234.5, true);
  run(0.45s);
  EXPECT_EQ(completions, 0);
  run(0.05s);
  EXPECT_EQ(field->text(), "1,235");
  EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweenTest, OnlyTheGetterGlidesToWhereItAlreadyIs) {
  ValueTween& plain = number(5);
  // A target equal to the present one, an added 0 and an update without a getter start no glide. A
  // tween with a getter does glide when its source fires, even from 5 to 5.
  plain.update(5);
  plain.update(0, true);
  plain.update();
  run(1s);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(plain.value(), 5);

  Signal<> source;
  number(
      5, [] { return 5; }, &source);
  source.emit();
  run(1s);
  EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweenTest, AGlideSurvivesAPauseAJumpAndTheEndOfItsField) {
  ValueTween& tween = number(0);
  tween.update(1000);
  run(0.25s);
  tween.pause();
  tween.setValue(-2.5);
  run(1s);
  // Halves round upwards, so -2.5 reads "-2".
  EXPECT_EQ(field->text(), "-2");

  tween.unpause();
  app().app().dispatch([this] { field->dispose(); });
  // The 0.25 s left before the pause are enough to reach 1000, although the value was changed and
  // the field is gone.
  run(0.25s);
  EXPECT_EQ(tween.valueShown(), 1000);
  EXPECT_EQ(completions, 1);
}

}  // namespace

}  // namespace purr::game
