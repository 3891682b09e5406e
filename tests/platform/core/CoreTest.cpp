/*
 * Checks the core that the game is built on: owners, signals, timers, tweens, background work and
 * JSON. Most tests let each callback leave a number in `marks`, then step frames and compare the
 * list, which shows both what ran and in which order. Time moves only by step(), 60 frames to the
 * second, so delays can be checked to the frame.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

#include "platform/core/Context.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace purr {
namespace {

using testing::ElementsAre;

class CoreTest : public testing::Test {
 protected:
  void step(int frames) {
    for (int i = 0; i < frames; ++i) context.step();
  }
  Callback note(int mark) {
    return [this, mark] { marks.push_back(mark); };
  }

  Context context;
  std::vector<int> marks;
};

TEST_F(CoreTest, DisposalEndsEveryKindOfCallbackOfTheOwnerAndOfWhatItOwns) {
  const auto parent = make<Owner>();
  auto& child = parent->own<Owner>();
  const Weak<Owner> weak = child;
  Signal<> signal;
  // One callback of each kind hangs on the child, but only the parent is disposed.
  child.after(0s, note(1));
  child.every(kFrameTime, note(2));
  child.tween(0s).onComplete(note(3));
  signal.connect(child, note(4));
  context.workers().run(
      child, [] { return 5; }, [this](int mark) { marks.push_back(mark); });
  const Callback guarded = child.guard(note(6));

  parent->dispose();
  // A second disposal must do no harm.
  parent->dispose();
  signal.emit();
  guarded();
  // Gives anything still scheduled the chance to run and leave a mark.
  step(2);

  EXPECT_THAT(marks, ElementsAre());
  EXPECT_FALSE(weak);
  EXPECT_EQ(context.scheduler().size(), 0U);
}

TEST_F(CoreTest, ADispatchWalksASnapshotAndSurvivesItsSender) {
  struct Sender : Owner {
    Signal<> complete;
    int payload = 3;
  };
  auto sender = make<Sender>();
  Sender& raw = *sender;
  // This listener runs first. It adds another, which must wait for a later emit, so 9 is missing,
  // and it drops the sender while its signal is still being walked.
  raw.complete.connect(context, [&] {
    raw.complete.connect(context, note(9));
    sender.reset();
    marks.push_back(1);
  });
  // Belongs to the sender itself, so it is silent once the sender is dropped.
  raw.complete.connect(raw, note(2));
  // Reads the sender after its pointer was reset, so the object has to stay in memory until the
  // dispatch ends.
  raw.complete.connect(context, [&] { marks.push_back(raw.payload); });

  context.dispatch([&] { raw.complete.emit(); });

  EXPECT_THAT(marks, ElementsAre(1, 3));
}

TEST_F(CoreTest, OnceAndDisconnectEndOneListenerEach) {
  Signal<> signal;
  signal.once(context, note(1));
  const Connection second = signal.connect(context, note(2));
  signal.connect(context, note(3));
  signal.emit();
  second.disconnect();
  signal.emit();
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 3));
}

TEST_F(CoreTest, DelaysAndTimersFallOnExactFrames) {
  context.after(0.5s, note(1));
  context.every(100ms, note(2));
  context.after(0.1s, note(3)).cancel();
  // The repeating timer falls on frames 6, 12, 18 and 24. Frame 30 brings both the delay and the
  // fifth repeat, and the delay goes first as it was added first.
  step(29);
  EXPECT_THAT(marks, ElementsAre(2, 2, 2, 2));
  step(1);
  EXPECT_THAT(marks, ElementsAre(2, 2, 2, 2, 1, 2));
}

TEST_F(CoreTest, ATweenStartsAfterItsDelayFromTheValueOfThatMomentAndCanSwingBack) {
  double value = 0;
  const Task task =
      context.tween(1s).to(value, 20).delay(0.5s).repeat(2).reverse().onComplete(note(1)).task();
  step(30);
  // Set just as the delay ends: the tween runs from 10, not from the 0 it was created with, so
  // half a second later it stands at 15.
  value = 10;
  step(30);
  EXPECT_NEAR(value, 15, 1e-6);

  task.setPaused(true);
  step(100);
  task.setPaused(false);
  step(30);
  EXPECT_EQ(value, 20);
  // repeat(2) counts both passes, and the second runs backwards from 20 to 10. Completion comes
  // once, after both.
  step(60);
  EXPECT_EQ(value, 10);
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(CoreTest, TransitionsHaveTheirShapes) {
  // EaseOut is cubic: 1 - 0.5³ = 0.875. EaseInOut squeezes the cubic start into the first half:
  // 0.5³ / 2 = 0.0625. The Back shapes leave the range 0 to 1 near their ends.
  EXPECT_DOUBLE_EQ(ease(Transition::EaseOut, 0.5), 0.875);
  EXPECT_DOUBLE_EQ(ease(Transition::EaseInOut, 0.25), 0.0625);
  EXPECT_LT(ease(Transition::EaseInBack, 0.3), 0);
  EXPECT_GT(ease(Transition::EaseOutBack, 0.7), 1);
  EXPECT_LT(ease(Transition::EaseInOutBack, 0.15), 0);
  EXPECT_GT(ease(Transition::EaseInOutBack, 0.85), 1);
}

TEST_F(CoreTest, AnErrorIsReportedOnceAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  context.uncaughtError.connect(context, [&](std::string_view text) { errors.emplace_back(text); });
  context.after(0s, [] { throw std::runtime_error("hairball"); });
  context.after(0s, note(1));
  // The second frame shows that the failed callback is not run again.
  step(2);
  EXPECT_THAT(errors, ElementsAre("hairball"));
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST(ContextTest, SingletonsDieWithTheirApp) {
  struct Counter {
    int value = 0;
  };
  for (int run = 0; run < 2; ++run) {
    const Context context;
    // The state belongs to the current context, so the second run starts from 0 again; state
    // shared by both would give 2.
    EXPECT_EQ(++appState<Counter>().value, 1);
  }
}

TEST(ContextTest, BackgroundWorkRunsElsewhereAndAnswersOnTheGameThread) {
  Context context(1, 2);
  std::optional<std::thread::id> worker;
  context.workers().run(
      context, [] { return std::this_thread::get_id(); }, [&](std::thread::id id) { worker = id; });
  while (!worker) context.step();
  EXPECT_NE(*worker, std::this_thread::get_id());
}

TEST(JsonTest, AbsentAndMistypedValuesReadAsNothing) {
  const Json json = *Json::parse(R"({"text":"7","list":[3.9,1e300],"flag":1,"none":null})");
  // No conversion takes place: the text "7" is not a number, and below, 1 is not a boolean.
  // Lookups in something absent can be chained and end in 0 or null.
  EXPECT_TRUE(std::isnan(json["text"].number()));
  EXPECT_EQ(json["absent"]["deeper"].at(2).integer(), 0);
  EXPECT_EQ(json["list"].at(0).integer(), 3);
  // Integers drop the fraction and are held to the range of an int.
  EXPECT_EQ(json["list"].at(1).integer(), 2147483647);
  EXPECT_TRUE(json["list"].at(-1).isNull());
  EXPECT_FALSE(json["flag"].boolean());
  EXPECT_FALSE(json["list"].text());
  EXPECT_TRUE(json.has("none"));
  EXPECT_FALSE(Json::parse("{oops"));
  // Well formed, but nested too deeply to be accepted.
  EXPECT_FALSE(Json::parse(std::string(9999, '[') + std::string(9999, ']')));
}

TEST(JsonTest, WritesKeysInOrderAndLeavesCopiesAlone) {
  const Json original = Json::object({{"z", 300.0}, {"a", kNaN}});
  Json changed = original;
  // Keys keep the order in which they were added, so "m" comes after "z". The copy shares nothing
  // visible with the original, which keeps its "a", written as null because JSON has no NaN.
  changed.set("m", 0.5).erase("a");
  EXPECT_EQ(original.dump(), R"({"z":300,"a":null})");
  EXPECT_EQ(changed.dump(), R"({"z":300,"m":0.5})");
}

}  // namespace
}  // namespace purr
