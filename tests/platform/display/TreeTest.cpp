#include <gmock/gmock.h>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Screen.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;

class TreeTest : public testing::Test {
 protected:
  Callback note(std::string mark) {
    return [this, mark] { marks.push_back(mark); };
  }
  void touch(TouchPhase phase, Point point, int id = 0) { app.app().touch(id, phase, point); }
  Button& addButton(Container& parent) {
    auto& button = parent.add<Button>(Texture::fromBitmap(Bitmap::filled(50, 50, {kWhite, 0xFF})));
    button.triggered.connect(stage, note("button"));
    return button;
  }

  std::vector<std::string> marks;
  TestApp app{{.width = 200, .height = 200}};
  Stage& stage = gpuStage();
};

TEST_F(TreeTest, BoundsAreTheUnionOfAllChildrenAndASizeSetsTheScale) {
  auto& group = stage.add<Container>();
  group.add<Quad>(10, 10).setPosition(-30, 20);
  auto& hidden = group.add<Quad>(10, 10);
  hidden.setPosition(0, 50);
  hidden.setVisible(false);
  EXPECT_EQ(group.bounds(), (Rect{-30, 20, 40, 40}));

  group.setScaleX(-3);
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
  stage.addChild(group);
  stage.add<Container>().addChild(group);
  group->dispose();

  EXPECT_THAT(marks, ElementsAre("added", "removed"));
  EXPECT_TRUE(child.disposed());
}

TEST_F(TreeTest, AChildHearsOfTheRemovalThatMakesItsParentDisposeItself) {
  auto& dialog = gpuStage().add<Container>();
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
  target.touched.connect(target, [&](const Touch& report) {
    marks.emplace_back("target");
    if (report.phase == TouchPhase::Moved) target.dispose();
  });
  std::vector<Point> previous;
  group.touched.connect(group, [&](const Touch& report) { previous.push_back(report.previous); });

  app.app().hover(Point{5, 5});
  touch(TouchPhase::Began, {5, 5});
  touch(TouchPhase::Moved, {90, 90});
  touch(TouchPhase::Ended, {95, 95});

  EXPECT_THAT(marks, ElementsAre("target", "target"));
  EXPECT_THAT(previous, ElementsAre(Point{5, 5}, Point{5, 5}, Point{90, 90}));
}

TEST_F(TreeTest, AButtonThatClosesItsOwnDialogStillTellsTheStage) {
  auto& dialog = stage.add<Container>();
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
  auto& dialog = stage.add<Quad>(200, 200);
  touch(TouchPhase::Ended, on);
  dialog.dispose();
  button.setEnabled(false);
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre());

  button.setEnabled(true);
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
  EXPECT_THAT(marks, ElementsAre("button", "panel", "panel"));
}

TEST_F(TreeTest, WhatIsOnItsWayIntoPlaceTakesNoPressAndLetsNoneThrough) {
  const Point on{25, 25};
  addButton(stage);
  auto& panel = stage.add<Container>();
  Button& button = addButton(panel);
  button.triggered.connect(stage, note("on top"));

  panel.setY(-60);
  panel.animate(1s, Transition::EaseOutBack).y(0);
  app.run(0.9s);  // overshooting, it covers the spot already
  app.tap(on);
  app.run(0.2s);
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
  const Point on{25, 25};
  const auto tapAfter = [&](Seconds wait) {
    screen.uncover(stage, Rect{0, 0, 50, 50});
    app.run(wait);
    app.tap(on);
  };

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
  screen.uncover(stage, Rect{100, 100, 100, 100});
  screen.uncover(nativeStage(), Rect{0, 0, 200, 200});
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre("button")) << "uncovered elsewhere, or on the other stage";
  marks.clear();

  // A message that comes up where a form has just closed takes its press.
  screen.uncover(stage, Rect{0, 0, 50, 50});
  screen.cover(stage);
  app.tap(on);
  EXPECT_THAT(marks, ElementsAre("button")) << "covered again";
}

}  // namespace
}  // namespace purr::test
