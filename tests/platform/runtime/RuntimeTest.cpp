/*
 * Covers the command line, the pacing of steps, the descriptor and web addresses of the runtime,
 * and how the app deals with focus, presses and errors. The first parts call the classes directly
 * with tables of input. The app tests build a TestApp, connect handlers that note what happened,
 * and compare the notes after a series of touches.
 */
#include <gmock/gmock.h>

#include "platform/display/Pressable.h"
#include "platform/display/Quad.h"
#include "platform/native/TextInput.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/FramePacer.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts the program's name in front, as a real argument list has it, so the cases list only what a
// user would type.
CommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "./game");
  return CommandLine::parse(arguments, "game", "1.2");
}

TEST(CommandLineTest, ReadsTheSizeAndAnswersQuestions) {
  const CommandLine sized = parse({"--size", "640x400"});
  // A reply means that the program should print it and end with its status; without one the game
  // starts.
  EXPECT_FALSE(sized.reply);
  EXPECT_EQ(std::pair(sized.width, sized.height), std::pair(640, 400));
  EXPECT_EQ(parse({"--version"}).reply.value().text, "game 1.2");
  EXPECT_THAT(parse({"--help"}).reply.value().text, HasSubstr("1280x720"));
  EXPECT_EQ(parse({"--help"}).reply.value().status, 0);
}

TEST(CommandLineTest, ABadArgumentGetsOneLineAndStatusTwo) {
  std::vector<std::vector<const char*>> cases = {{"--sizes"}, {"--size"}, {"--size", "640x400", "extra"}};
  // Each lacks a part, is zero or negative, has a part too many, or does not fit an int, as the
  // last one.
  for (const char* size : {"640", "640x", "x400", "0x0", "-640x400", "640x400x3", "99999999999x400"}) {
    cases.push_back({"--size", size});
  }
  for (const auto& arguments : cases) {
    const auto reply = parse(arguments).reply;
    ASSERT_TRUE(reply) << arguments.back();
    EXPECT_EQ(reply->status, 2);
    EXPECT_THAT(reply->text, Not(HasSubstr("\n")));
  }
}

TEST(FramePacerTest, StepsSixtyTimesASecondAtAnyRateAndForgetsAStall) {
  for (const int rate : {20, 60, 144}) {
    FramePacer pacer;
    int steps = 0;
    // Ten seconds at each rate. At 20 frames a second a frame brings 3 steps; at 144 it brings
    // about 0.42, so the fraction has to be carried over to reach 600. One step is left for
    // rounding.
    for (int i = 0; i < rate * 10; ++i) steps += pacer.advance(1.0s / rate);
    EXPECT_NEAR(steps, 600, 1) << rate;
    // Five seconds would be 300 steps. The advance after it returns 0, so what exceeds the limit
    // is dropped and not caught up later.
    EXPECT_EQ(pacer.advance(5s), FramePacer::kMaxSteps);
    EXPECT_EQ(pacer.advance(1ms), 0);
  }
}

TEST(RuntimeTest, ReadsAnElementOnlyInTheDescriptorsOwnNamespace) {
  // The element has to share the root's namespace: in the second case the "1" belongs to "y" and
  // is passed over, and in the third only the prefixed one is in "x". A text that breaks off gives
  // nothing, even though a value could be read from it.
  const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> cases = {
      {Runtime::describe("Game", "1.2.3"), "1.2.3"},
      {"<a xmlns='x'><versionNumber xmlns='y'>1</versionNumber><versionNumber>2</versionNumber></a>", "2"},
      {"<p:a xmlns:p='x'><versionNumber>1</versionNumber><p:versionNumber>2</p:versionNumber></p:a>", "2"},
      {"<a/>", std::nullopt},
      {"<a><versionNumber>1", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [descriptor, version] : cases) {
    EXPECT_EQ(Runtime({.descriptor = descriptor}).descriptorText("versionNumber"), version);
  }
}

TEST(RuntimeTest, OpensOnlyWebAddresses) {
  const TestApp app;
  // Only the last one may be opened. The line break spoils an address that starts correctly.
  for (const char* url : {"file:///etc/passwd", "--help", "", "http://a\nb", "https://example.com/?a=1&b"}) {
    Runtime::openUrl(url);
  }
  EXPECT_THAT(app.openedUrls(), ElementsAre("https://example.com/?a=1&b"));
  EXPECT_TRUE(app.logged("Cannot open file:"));
}

TEST(AppTest, LosingTheKeyboardIsAnnouncedOnceAndCancelsAPress) {
  TestApp app;
  std::string events;
  service<Runtime>().activated.connect(appOwner(), [&] { events += "on "; });
  service<Runtime>().deactivated.connect(appOwner(), [&] { events += "off "; });
  auto& button = gpuStage().add<Pressable>();
  button.add<Quad>(50, 50);
  button.triggered.connect(button, [&] { events += "triggered "; });

  // The app is active from the start, so this adds no "on". The second deactivate() is silent in
  // the same way.
  app.activate();
  app.app().touch(0, TouchPhase::Began, {10, 10});
  app.deactivate();
  app.deactivate();
  // The press was cancelled when the keyboard was lost, so its end triggers nothing. The only
  // "triggered" comes from the tap at the end.
  app.app().touch(0, TouchPhase::Ended, {10, 10});
  app.activate();
  app.tap(button);
  EXPECT_EQ(events, "off on triggered ");
}

TEST(AppTest, ThePressAfterALinkThatPutTheFocusInAFieldTakesItAwayUnlessItEndsADoubleClick) {
  TestApp app{{.width = 200, .height = 200}};
  auto& field = nativeStage().add<TextInput>(100, 30, TextFormat{});
  field.setPosition(100, 150);
  const Point onTheLink{25, 25};
  auto& link = gpuStage().add<Pressable>();
  link.add<Quad>(50, 50);
  link.triggered.connect(link, [&field, &link] {
    field.focus();
    link.dispose();
  });
  // The first press triggers the link, which focuses the field and vanishes. The second falls on
  // empty stage, where a press normally takes the focus away, but it belongs to the same double
  // tap and leaves it.
  app.doubleTap(onTheLink);
  EXPECT_TRUE(field.hasFocus()) << "the second press of the double-click, on what the link left";
  // Long enough to end the series, so the next tap counts as a new press.
  app.run(1s);
  app.tap(onTheLink);
  EXPECT_FALSE(field.hasFocus()) << "a press of its own on nothing";
}

TEST(AppTest, AnErrorInAHandlerIsLoggedAndTheAppGoesOn) {
  TestApp app;
  auto& button = gpuStage().add<Pressable>();
  button.add<Quad>(50, 50);
  button.triggered.connect(button, [] { throw std::runtime_error("hairball"); });
  app.tap(button);
  // The second tap shows that the handler is still connected after it threw.
  app.tap(button);
  EXPECT_THAT(app.takeErrors(), ElementsAre("hairball", "hairball"));
  EXPECT_TRUE(app.logged("hairball"));

  gpuStage().add<Quad>(100, 100).setName("cover");
  // TestApp refuses to tap something that is covered and names what is in the way, so a test
  // cannot pass by pressing the wrong thing.
  EXPECT_THAT([&] { app.tap(button); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("cover")));
}

}  // namespace
}  // namespace purr::test
