/*
 * Shows small SVG pages on the native stage and checks them by pixel colour, by touch and by what
 * is reported when loading fails. A test passes its markup to show(), which serves it wrapped in a
 * 100 by 100 page and calls load(). That waits until one of the two signals has filled outcome, so
 * a test can look at the picture as soon as it has the file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/native/DesignedFile.h"
#include "platform/native/Svg.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::HasSubstr;

constexpr Color kRed = 0xFF0000;

// At scale 1 a unit of the drawing is a pixel, since width, height and viewBox agree. The xlink
// namespace has to be declared here for the image test's xlink:href.
std::string page(std::string_view content) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
    width="100" height="100" viewBox="0 0 100 100">{}</svg>)",
                     content);
}

class DesignedFileTest : public testing::Test {
 protected:
  // Clearing outcome first matters when a test loads repeatedly: a message left by the last load
  // would end the wait at once. The file is returned even if it failed, so a caller that expects
  // success finds out by what it checks next.
  DesignedFile& load(const std::string& url) {
    outcome.clear();
    auto& file = nativeStage().add<DesignedFile>();
    file.loaded.connect(file, [this] { outcome = "loaded"; });
    file.failed.connect(file, [this](const std::string& text) { outcome = text; });
    file.load(url);
    EXPECT_TRUE(app.runUntil([this] { return !outcome.empty(); }));
    return file;
  }

  DesignedFile& show(std::string_view content) {
    app.web().serve("http://host/a.svg", page(content));
    return load("http://host/a.svg");
  }

  TestApp app{{.width = 400, .height = 400}};
  std::string outcome;
};

TEST_F(DesignedFileTest, ItsPartsWorkWhereTheyAreDrawnSharplyAtItsScale) {
  DesignedFile& form = show(R"svg(
    <g id="send" transform="translate(50 0)"><rect y="50" width="20" height="20" fill="#f00"/></g>
    <rect id="pass" x="10" y="10" width="80" height="20" fill-opacity="0.01" data-field="password"
          data-font-size="14" data-color="#FFFFFF"/>)svg");
  EXPECT_EQ(form.bounds(), (Rect{0, 0, 100, 100}));
  EXPECT_EQ(app.colorAt({60, 60}), kRed);
  form.setScale(4);
  // The group moves its rectangle to x 50, which is 200 at scale 4. Black at 199 and pure red at
  // 200 mean that the shape was drawn again at that size; a stretched picture would blend the two.
  EXPECT_EQ(app.colorAt({199, 240}), kBlack);
  EXPECT_EQ(app.colorAt({200, 240}), kRed);

  std::string sent;
  form.button("send").triggered.connect(form, [&] { sent = form.input("pass").text(); });
  // Divided by the scale, this is (50, 20), inside the input's 10 to 90 by 10 to 30. The next tap
  // lands at 47.5, just left of the button, and the last one at 52.5, on it.
  app.tap({200, 80});
  app.type("meow");
  app.tap({190, 240});
  EXPECT_EQ(sent, "");
  app.tap({210, 240});
  EXPECT_EQ(sent, "meow");
  EXPECT_FALSE(app.shows("meow"));
  EXPECT_THROW(std::ignore = form.button("absent"), std::runtime_error);
  EXPECT_THROW(std::ignore = form.input("send"), std::runtime_error);
}

TEST_F(DesignedFileTest, ALayerMovesWhileTheRestAndTheBoundsStay) {
  const DesignedFile& logo = show(R"(
    <g id="still"><rect y="40" width="10" height="10" fill="#f00"/></g>
    <g id="ball" data-motion="bob" data-amount="30" data-period="2"><rect x="50" y="40" width="10" height="10"
       fill="#f00"/></g>)");
  // Half a second is a quarter of the period of 2, where the swing is at its full 30: the square's
  // middle goes from y 45 to 75.
  app.run(0.5s);
  const Bitmap picture = app.capture();
  EXPECT_EQ(picture.pixelAt(5, 45).color, kRed);
  EXPECT_EQ(picture.pixelAt(55, 45).color, kBlack);
  EXPECT_EQ(picture.pixelAt(55, 75).color, kRed);
  // The layer is about as wide as what it draws, 10, and not as wide as the page.
  EXPECT_LT(app.named("ball").width(), 20);
  EXPECT_EQ(logo.bounds(), (Rect{0, 0, 100, 100}));
}

TEST_F(DesignedFileTest, ABrokenOrMissingFileFailsByName) {
  const std::string whole = page("<g id='a'/>");
  // In turn: nothing, the start of another format, a page cut off within the id attribute, a
  // foreign root element, and an svg element without any size.
  for (const std::string& body :
       {std::string(), std::string("\x89PNG"), whole.substr(0, whole.size() - 9), std::string("<html/>"),
        std::string("<svg xmlns='http://www.w3.org/2000/svg'/>")}) {
    app.web().serve("http://host/broken.svg", body);
    load("http://host/broken.svg");
    EXPECT_THAT(outcome, HasSubstr("broken.svg")) << body;
  }
  load("http://host/absent.svg");
  EXPECT_THAT(outcome, AllOf(HasSubstr("absent.svg"), HasSubstr("404")));
}

TEST_F(DesignedFileTest, ItLoadsNothingFromDisk) {
  const std::string path = app.home()->path() / "red.png";
  Bitmap::filled(4, 4, {kRed, 255}).savePng(path);
  // The opaque picture would cover the whole page if it were read, so an alpha of 0 in the middle
  // proves that neither form of the path was followed.
  for (const std::string& address : {path, "file://" + path}) {
    const std::string image = fmt::format(R"(<image width="100" height="100" xlink:href="{}"/>)", address);
    EXPECT_EQ(rasterizeSvg(page(image), 10, 10).pixelAt(5, 5).alpha, 0);
  }
}

}  // namespace
}  // namespace purr::test
