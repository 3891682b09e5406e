/*
 * Checks how display objects measure, enter and leave the stage, and pass on touches, above all
 * which presses a button takes while things move, open or close. Buttons and listeners append
 * words to a shared list of marks, and the tests compare that list with the expected order. Time
 * moves on by steps and runs of the app, so waits and animations end at known moments. Most
 * touches go to (25, 25), the middle of a button at its parent's origin.
 */
#include <gmock/gmock.h>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Screen.h"
#include "platform/native/Keyboard.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;

class TreeTest : public testing::Test {
 protected:
  // The callback writes to the fixture's list, so it must not run after the fixture is gone.
  Callback note(std::string mark) {
    return [this, mark] { marks.push_back(mark); };
  }
  // Sends a single phase and lets no time pass, so a test can change the tree between the phases
  // of one touch. The id tells fingers apart.
  void touch(TouchPhase phase, Point point, int id = 0) { app.app().touch(id, phase, point); }
  /// Taps as a press of the same series as the one before does.
  void tapAgain(Point point) {
    app.app().touch(0, TouchPhase::Began, point, /*repeats=*/true);
    app.step();
    touch(TouchPhase::Ended, point);
  }
  // The button is 50 by 50 at the parent's origin. Its "button" mark is connected here, before a
  // test adds listeners, so it comes first in the list even when a later listener disposes the
  // button.
  Button& addButton(Container& parent) {
    auto& button = parent.add<Button>(Texture::fromBitmap(Bitmap::filled(50, 50, {kWhite, 0xFF})));
    button.triggered.connect(stage, note("button"));
    return button;
  }

  // Declared before the app and so destroyed after it: callbacks held by the app's objects refer
  // to this list.
  std::vector<std::string> marks;
  TestApp app{{.width = 200, .height = 200}};
  Stage& stage = gpuStage();
};

TEST_F(TreeTest, BoundsAreTheUnionOfAllChildrenAndASizeSetsTheScale) {
  auto& group = stage.add<Container>();
  group.add<Quad>(10, 10).setPosition(-30, 20);
  // A hidden child still counts: x runs from -30 to 10 and y from 20 to 60, which makes the group
  // 40 by 40.
  auto& hidden = group.add<Quad>(10, 10);
  hidden.setPosition(0, 50);
  hidden.setVisible(false);
  EXPECT_EQ(group.bounds(), (Rect{-30, 20, 40, 40}));

  group.setScaleX(-3);
  // The size sets the scale from the unscaled 40 by 40 and keeps its sign: x becomes -80 / 40 =
  // -2, y 20 / 40 = 0.5. With the pivot on the content's upper left corner, the mirrored content
  // then lies from x -80 to 0.
  group.setSize(80, 20);
  group.setPivot(-30, 20);
  EXPECT_EQ(group.scaleX(), -2);
  EXPECT_EQ(group.bounds(), (Rect{-80, 0, 80, 20}));
}

TEST_F(TreeTest, AHitTakesTheTopmostRectangleEvenWhenItIsClear) {
  const auto& bottom = stage.add<Quad>(50, 50);
  auto& group = stage.add<Container>();
  auto& top = group.add<Quad>(50, 50);
  const auto hit = [this] { return app.app().screen().hitTest({0, 0}); };

  top.setAlpha(0);
  EXPECT_EQ(hit(), &top);
  group.setTouchable(false);
  EXPECT_EQ(hit(), &bottom);
  group.setTouchable(true);
  group.setScale(0);
  EXPECT_EQ(hit(), &bottom);
  // The native stage wins even over a quad added to the other stage after it.
  const auto& native = nativeStage().add<Quad>(5, 5);
  stage.add<Quad>(5, 5);
  EXPECT_EQ(hit(), &native);
}

TEST_F(TreeTest, StageEventsReachTheSubtreeButNotOnAMoveWithinTheStage) {
  const auto group = make<Container>();
  auto& child = group->add<Quad>(1, 1);
  child.addedToStage.connect(child, note("added"));
  child.removedFromStage.connect(child, note("removed"));

  stage.addChild(group);
  // Neither adding the group again to the same parent nor moving it to another one on the stage
  // tells the child anything. One "added" and, at the disposal, one "removed" remain.
  stage.addChild(group);
  stage.add<Container>().addChild(group);
  group->dispose();

  EXPECT_THAT(marks, ElementsAre("added", "removed"));
  EXPECT_TRUE(child.disposed());
}

TEST_F(TreeTest, AChildHearsOfTheRemovalThatMakesItsParentDisposeItself) {
  auto& dialog = gpuStage().add<Container>();
  // The parent disposes itself, and its children with it, while its removal is still being
  // reported. The child must hear of that removal exactly once, neither missed nor repeated.
  dialog.removedFromStage.connect(dialog, [&dialog] { dialog.dispose(); });
  auto& label = dialog.add<Quad>(1, 1);
  int heard = 0;
  label.removedFromStage.connect(label, [&heard] { ++heard; });

  dialog.removeFromParent();
  EXPECT_EQ(heard, 1);
}

TEST_F(TreeTest, ATouchKeepsItsTargetAndStillBubblesWhenThatIsDisposedUnderIt) {
  auto& group = stage.add<Container>();
  auto& target = group.add<Quad>(20, 20);
  // The target hears the start and the move, though the move lies outside it, and disposes itself
  // during the move. The group above it still gets that move and the end of the touch.
  target.touched.connect(target, [&](const Touch& report) {
    marks.emplace_back("target");
    if (report.phase == TouchPhase::Moved) target.dispose();
  });
  std::vector<Point> previous;
  group.touched.connect(group, [&](const Touch& report) { previous.push_back(report.previous); });

  // The hover supplies the previous position that the start of the touch reports.
  app.app().hover(Point{5, 5});
  touch(TouchPhase::Began, {5, 5});
  touch(TouchPhase::Moved, {90, 90});
  touch(TouchPhase::Ended, {95, 95});

  EXPECT_THAT(marks, ElementsAre("target", "target"));
  EXPECT_THAT(previous, ElementsAre(Point{5, 5}, Point{5, 5}, Point{90, 90}));
}

TEST_F(TreeTest, AButtonThatClosesItsOwnDialogStillTellsTheStage) {
  auto& dialog = stage.add<Container>();
  // The dialog's timer must go with the dialog: the run of 1 s below is long enough for it, yet it
  // leaves no mark.
  dialog.after(0.1s, note("timer"));
  addButton(dialog).triggered.connect(dialog, [&dialog] { dialog.dispose(); });
  stage.triggered.connect(stage, note("stage"));

  app.tap(Point{25, 25});
  app.run(1s);

  EXPECT_THAT(marks, ElementsAre("button", "stage"));
  EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(TreeTest, AButtonIsTriggeredOnlyByItsOwnTouchEndingOnIt) {
  Button& button = addButton(stage);
  const Point on{25, 25};

  app.drag(on, {100, 100});
  touch(TouchPhase::Began, on);
  touch(TouchPhase::Cancelled, on);
  touch(TouchPhase::Began, on);
  // Covers the button while the touch is down, so the touch ends on this quad instead. It is
  // disposed before the next tap, which leaves the disabled state as the one reason why that tap
  // does nothing.
  auto& dialog = stage.add<Quad>(200, 200);
  touch(TouchPhase::Ended, on);
  dialog.dispose();
  button.setEnabled(false);
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre());

  button.setEnabled(true);
  // Two fingers held on the button at once trigger it once, not once each.
  touch(TouchPhase::Began, on, 1);
  touch(TouchPhase::Began, on, 2);
  touch(TouchPhase::Ended, on, 1);
  touch(TouchPhase::Ended, on, 2);
  EXPECT_THAT(marks, ElementsAre("button"));
}

TEST_F(TreeTest, TheSecondPressOfADoubleClickReachesOnlyWhatTheFirstOneReached) {
  const Point on{25, 25};
  Button& below = addButton(stage);
  auto& dialog = stage.add<Container>();
  addButton(dialog).triggered.connect(dialog, [&dialog] { dialog.dispose(); });

  // The first press closes the dialog and leaves one mark. The tap and the double tap after it
  // reach the button below three times, which makes four.
  app.doubleTap(on);
  EXPECT_THAT(marks, ElementsAre("button")) << "what the first press uncovered takes nothing";
  app.tap(on);
  app.doubleTap(on);
  EXPECT_THAT(marks, ElementsAre("button", "button", "button", "button")) << "a press after it, and a button "
                                                                             "that stays, take each press";

  marks.clear();
  below.triggered.once(stage, [&] {
    stage.add<Quad>(200, 200).touched.connect(stage, [&](const Touch&) { marks.emplace_back("panel"); });
  });
  app.doubleTap(on);
  EXPECT_THAT(marks, ElementsAre("button")) << "what the first press brought up takes nothing";
  app.tap(on);
  // A tap leaves two panel marks, one for the start of the touch and one for its end.
  EXPECT_THAT(marks, ElementsAre("button", "panel", "panel"));
}

TEST_F(TreeTest, AQuickSeriesActsAtItsFirstPressOnWhatIsAtRestAndThenOnlyThere) {
  const Point on{25, 25};
  // What the first presses meet: a backdrop, which hears no press, or a card, which only rubs.
  for (const bool card : {false, true}) {
    auto& under = stage.add<Quad>(200, 200);
    if (card) {
      under.setRubbed(true);
      under.touched.connect(under, [](const Touch&) {});
    }
    Button& button = addButton(stage);
    // The button slides in over 1 s, so the presses at 0, 0.3, 0.6 and 0.9 s find it on its way.
    // The one at 1.2 s triggers it, and the one at 1.5 s meets the panel but is still part of the
    // series.
    button.setY(-60);
    button.animate(1s).y(0);
    button.triggered.once(stage, [&] {
      stage.add<Quad>(200, 200).touched.connect(stage, [&](const Touch&) { marks.emplace_back("panel"); });
    });

    app.tap(on);
    for (int press = 0; press < 5; ++press) {
      app.run(0.3s);
      tapAgain(on);
    }
    EXPECT_THAT(marks, ElementsAre("button"))
        << "the press at 1.2 s acts, and none after it reaches the panel that it brought up"
        << (card ? " (on a card)" : "");
    // After the pause a plain tap starts a new series, which the panel does take.
    app.run(1s);
    app.tap(on);
    EXPECT_THAT(marks, ElementsAre("button", "panel", "panel"));
    stage.disposeChildren();
    marks.clear();
  }

  // The first press's target has gone with the dialog that it closed.
  addButton(stage);
  auto& dialog = stage.add<Container>();
  addButton(dialog).triggered.connect(dialog, [&dialog] { dialog.dispose(); });
  app.tap(on);
  tapAgain(on);
  tapAgain(on);
  EXPECT_THAT(marks, ElementsAre("button")) << "what the dialog uncovered takes none of the series";
}

TEST_F(TreeTest, AStrokeThatBeginsOnACardStillLandingReachesItOnceItHasLanded) {
  auto& card = stage.add<Container>();
  card.setRubbed(true);
  auto& face = card.add<Quad>(100, 100);
  addButton(card);
  Button& sliding = addButton(stage);
  sliding.setX(120);
  std::vector<std::pair<TouchPhase, double>> heard;
  card.touched.connect(card,
                       [&](const Touch& report) { heard.emplace_back(report.phase, report.position.x); });
  const auto slideIn = [&](DisplayObject& object) {
    object.setY(-60);
    object.animate(1s, Transition::EaseInOut).y(0);
  };

  // Both start 60 above their place and take 1 s. The card is 100 high, so its lower edge starts
  // at 40 and it is under the finger at (30, 30) all the way.
  slideIn(card);
  slideIn(sliding);
  app.run(0.8s);
  touch(TouchPhase::Began, {30, 30});
  touch(TouchPhase::Began, {145, 25}, 1);
  // The stroke starts at 0.8 s and moves one pixel every 0.05 s, so x 34 is sent at 0.8 + 4 * 0.05
  // = 1 s, when the card lands. The card then gets a start of its own at that point, once,
  // followed by the rest of the stroke.
  for (double x = 30; x < 40; ++x) {
    touch(TouchPhase::Moved, {x, 30});
    app.run(0.05s);
  }
  touch(TouchPhase::Ended, {25, 25});
  touch(TouchPhase::Ended, {145, 25}, 1);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().first, TouchPhase::Began);
  EXPECT_GE(heard.front().second, 34) << "nothing before it was at rest";
  EXPECT_EQ(heard.back().first, TouchPhase::Ended);
  EXPECT_EQ(std::ranges::count(heard, TouchPhase::Began, &std::pair<TouchPhase, double>::first), 1);
  EXPECT_THAT(marks, ElementsAre()) << "neither a button in it, where the stroke ended, nor one that takes "
                                       "no landing strokes";
  heard.clear();
  tapAgain({70, 30});
  EXPECT_EQ(heard.size(), 2U)
      << "the stroke, which landed over the card's button, tied no quick series to it";

  // Only what it moves with is waited for.
  heard.clear();
  // Now the face moves inside a card at rest. A press on the moving face is dropped for good: the
  // move and the end, sent after the face has landed, do not reach the card either.
  face.setY(-60);
  face.animate(1s).y(0);
  app.run(0.5s);
  touch(TouchPhase::Began, {70, 30});
  app.run(1s);
  touch(TouchPhase::Moved, {70, 40});
  touch(TouchPhase::Ended, {70, 40});
  EXPECT_TRUE(heard.empty()) << "the card was at rest, and its face was not one to wait for";
}

TEST_F(TreeTest, WhatIsOnItsWayIntoPlaceTakesNoPressAndLetsNoneThrough) {
  const Point on{25, 25};
  addButton(stage);
  auto& panel = stage.add<Container>();
  Button& button = addButton(panel);
  // A press on this button leaves two marks and one on the button below leaves a single mark, so
  // the list tells which of them took it.
  button.triggered.connect(stage, note("on top"));

  panel.setY(-60);
  panel.animate(1s, Transition::EaseOutBack).y(0);
  app.run(0.9s);  // overshooting, it covers the spot already
  app.tap(on);
  app.run(0.2s);
  // An animation that still waits out its delay counts as on its way. The last tap comes 2.1 s
  // later, after the delay of 1 s and the move of 1 s.
  panel.animate(1s).x(0).delay(1s);  // waits to set out
  app.tap(on);
  app.run(2.1s);
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre("button", "on top"))
      << "only the button at rest, which is above the one below";

  marks.clear();
  button.animate(1s).y(10).swing();
  app.run(0.5s);
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre("button", "on top")) << "an endless sway is no way into place";
}

TEST_F(TreeTest, WhatACoverUncoversTakesNoPressForTheDoubleClickTime) {
  Screen& screen = service<Screen>();
  addButton(stage);
  const auto& closed = stage.add<Quad>(1, 1);
  const Point on{25, 25};
  // Each call uncovers the area anew, so the wait starts over before each tap.
  const auto tapAfter = [&](Seconds wait) {
    screen.uncover(closed, stage, Rect{0, 0, 50, 50});
    app.run(wait);
    app.tap(on);
  };

  // The wait is the desktop's double-click time but not less than about half a second: settings of
  // 0 and 0.3 s both still ignore a press at 0.45 s and take one at 0.55 s, while 0.8 s moves the
  // limit past 0.75 s.
  for (const auto& [desktop, ignored, taken] : {std::tuple<Seconds, Seconds, Seconds>{0s, 0.45s, 0.55s},
                                                {0.3s, 0.45s, 0.55s},
                                                {0.8s, 0.75s, 0.85s}}) {
    screen.setDoubleClickTime(desktop);
    tapAfter(ignored);
    EXPECT_THAT(marks, ElementsAre()) << desktop.count();
    tapAfter(taken);
    EXPECT_THAT(marks, ElementsAre("button")) << desktop.count();
    marks.clear();
  }
  screen.uncover(closed, stage, Rect{100, 100, 100, 100});
  screen.uncover(closed, nativeStage(), Rect{0, 0, 200, 200});
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre("button")) << "uncovered elsewhere, or on the other stage";
}

TEST_F(TreeTest, WhatCameUpAboveAClosingCoverTakesItsPressesAtOnceWhicheverCameFirst) {
  Screen& screen = service<Screen>();
  const Point onPrompt{25, 25};
  const Point besidePrompt{75, 25};
  for (const bool promptFirst : {true, false}) {
    auto& below = nativeStage().add<Container>();
    Button& hidden = addButton(below);
    // Moved beside the prompt's button, so that each of the two points meets a different button.
    hidden.setX(50);
    hidden.triggered.connect(stage, note("below"));
    screen.cover(below);
    auto& form = nativeStage().add<Quad>(200, 200);
    screen.cover(form);
    const auto openPrompt = [&] {
      auto& prompt = nativeStage().add<Container>();
      addButton(prompt).triggered.connect(stage, note("prompt"));
      screen.cover(prompt);
    };

    if (promptFirst) openPrompt();
    // The bounds are read while the form is still on the stage, hence before its disposal.
    screen.uncover(form, nativeStage(), form.stageBounds());
    form.dispose();
    if (!promptFirst) openPrompt();
    // The prompt takes its press at once although it lies in the uncovered area. The press beside
    // it reaches the hidden button's place within the wait and leaves no mark; the same press does
    // after 1 s.
    app.tap(onPrompt);
    app.tap(besidePrompt);
    EXPECT_THAT(marks, ElementsAre("button", "prompt"))
        << "what the form hid waits, beside the prompt; the prompt opened "
        << (promptFirst ? "first" : "last");
    app.run(1s);
    app.tap(besidePrompt);
    EXPECT_THAT(marks, ElementsAre("button", "prompt", "button", "below"));
    nativeStage().disposeChildren();
    marks.clear();
  }
}

TEST_F(TreeTest, ADialogClosedByAKeyLeavesNoWait) {
  Screen& screen = service<Screen>();
  addButton(stage);
  const Point on{25, 25};
  for (const bool byKey : {false, true}) {
    auto& dialog = nativeStage().add<Container>();
    Button& close = addButton(dialog);
    // Key and press run this same listener, which uncovers the whole stage, so the outcomes can
    // differ only by what triggered the button.
    close.triggered.connect(dialog, [&] {
      screen.uncover(dialog, stage, Rect{0, 0, 200, 200});
      dialog.dispose();
    });
    screen.cover(dialog);
    appState<Keyboard>().setDialogKeys(dialog, nullptr, &close);
    if (byKey) {
      app.press(Key::Escape);
    } else {
      app.tap(on);
    }
    // Drops the mark of the closing itself, so that the list shows just the tap that follows 0.25
    // s later, well within the wait that a press leaves.
    marks.clear();
    app.run(0.25s);
    app.tap(on);
    EXPECT_EQ(marks, byKey ? std::vector<std::string>{"button"} : std::vector<std::string>{})
        << (byKey ? "by key" : "by a press");
    // Lets the wait from the closing by a press run out before the round with the key.
    app.run(1s);
  }
}

}  // namespace
}  // namespace purr::test
