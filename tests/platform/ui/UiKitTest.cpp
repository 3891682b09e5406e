/*
 * Drives the UI widgets through simulated taps, drags and wheel turns on a 200 by 200 stage, then
 * checks positions, scroll offsets and callbacks. Animated movement needs `run` to pass time
 * before its result is read.
 */
#include <gmock/gmock.h>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/List.h"
#include "platform/ui/PopUpManager.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;

class UiKitTest : public testing::Test {
 protected:
  // Declared before `stage`, because members initialise in order and the app must exist when
  // `gpuStage()` is called.
  TestApp app{{.width = 200, .height = 200}};
  Stage& stage = gpuStage();
};

TEST_F(UiKitTest, AModalPopUpIsCentredOverAnOverlayThatGoesWithIt) {
  auto& box = stage.add<CheckBox>(make<Quad>(20, 20), make<Quad>(20, 20), false);
  box.setLabel(make<Quad>(30, 10), 5);
  std::vector<bool> states;
  box.changed.connect(box, [&](bool selected) { states.push_back(selected); });
  const Point onLabel{40, 10};

  const auto popUp = make<Quad>(50, 20);
  PopUpManager::addPopUp(*popUp);
  app.tap(onLabel);
  // Centred: (200 - 50) / 2 = 75 and (200 - 20) / 2 = 90. The tap missed the pop-up, yet the box
  // beneath must not hear it.
  EXPECT_EQ(popUp->position(), (Point{75, 90}));
  EXPECT_THAT(states, ElementsAre());

  popUp->dispose();
  app.tap(onLabel);
  app.tap(onLabel);
  EXPECT_FALSE(PopUpManager::isPopUp(*popUp));
  EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(UiKitTest, AColumnScrollsByThrowWheelAndRequestAndADragIsNoTap) {
  auto& column = stage.add<ScrollContainer>(100, 100, 20, 10);
  std::vector<Ref<Quad>> items;
  int taps = 0;
  for (int i = 0; i < 10; ++i) {
    column.addItem(items.emplace_back(make<Quad>(80, 80)));
    items.back()->touched.connect(column,
                                  [&](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; });
  }
  // Ten items of 80, nine gaps of 20 and a padding of 10 at both ends make 1000, less the view's
  // 100.
  ASSERT_EQ(column.maxScrollPosition(), 900);

  app.tap(Point{40, 40});
  app.drag({40, 80}, {40, 20});
  const double released = column.scrollPosition();
  app.run(1s);
  EXPECT_EQ(taps, 1);
  // The finger moved 80 - 20 = 60; what follows the release is the throw.
  EXPECT_NEAR(released, 60, 1);
  EXPECT_GT(column.scrollPosition(), released + 30);

  column.scrollToItem(*items[3]);
  app.run(1s);
  // Item 3 starts at 10 + 3 * 100 = 310, so the column rests at 300 and keeps the padding above
  // it.
  EXPECT_EQ(items[3]->stageBounds().y, 10);
  app.wheel({90, 50}, -999);
  app.run(1s);
  EXPECT_EQ(column.scrollPosition(), 900);
}

TEST_F(UiKitTest, AColumnThatLeftTheStageUnderAFingerScrollsAgainOnItsReturn) {
  const auto column = make<ScrollContainer>(100, 100);
  column->addItem(make<Quad>(100, 1000));
  stage.addChild(column);
  constexpr int kFinger = 7;
  app.app().touch(kFinger, TouchPhase::Began, {50, 50});
  column->removeFromParent();
  // The column is off the stage when this finger lifts, so a drag it still tied to that finger
  // would block the next one.
  app.app().touch(kFinger, TouchPhase::Ended, {50, 50});
  stage.addChild(column);

  app.drag({40, 80}, {40, 20});
  EXPECT_NEAR(column->scrollPosition(), 60, 1);
}

TEST_F(UiKitTest, AListShowsManyRowsWithAFewRenderers) {
  struct Row : ItemRenderer {
    void setOwner(List* /*owner*/) override {}
    void setIndex(int /*index*/) override {}
    void setData(const std::any* data) override { update(shown, data, Data); }
    void draw() override {
      setMeasuredSize(100, 40);
      // Named after its data, so that a row can be looked up by the number it shows.
      setName(std::to_string(std::any_cast<int>(*shown)));
    }
    const std::any* shown = nullptr;
  };
  int made = 0;
  const auto rows = std::make_shared<ListCollection>();
  auto& list = stage.add<List>(100, 100);
  list.setDataProvider(rows);
  list.setItemRendererFactory([&made] {
    ++made;
    return make<Row>();
  });
  for (int i = 0; i < 500; ++i) rows->addItem(i);

  // Far past the end, so it must clamp to 500 * 40 - 100 = 19900.
  list.scrollTo(1e9);
  list.completeScroll();

  EXPECT_EQ(app.named("499").stageBounds().bottom(), 100);
  // Row 497 starts at 497 * 40 = 19880, 20 above the view's top.
  EXPECT_EQ(app.named("497").stageBounds().y, -20);
  // A view of 100 can touch four rows of 40 at once, as 10 + 40 + 40 + 10.
  EXPECT_EQ(made, 4);
}

}  // namespace
}  // namespace purr::test
