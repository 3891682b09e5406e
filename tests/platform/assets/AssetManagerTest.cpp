/*
 * Runs an AssetManager against a transport that answers by hand, and checks what it holds, which
 * errors it reports and which progress ratios a queue gives. A test queues URLs through start() or
 * load(), then answer() hands a held request its response and steps the app. Errors gather in one
 * list for the fixture, while each started queue has its own list of ratios. The files are made by
 * the tests, which can so cut, swap or forge their bytes.
 */
#include <gmock/gmock.h>

#include <deque>

#include "platform/assets/AssetManager.h"
#include "platform/audio/Tone.h"
#include "platform/display/BitmapFont.h"
#include "platform/storage/PrivateFiles.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = AssetError::Kind;

// The regions reach 8 pixels across and 8 down (tom-01 ends at 2 + 6 and 0 + 8), so an 8x8 picture
// just holds them and one 7 wide does not. tom-02 stands before tom-01 to show that lookups sort
// by name.
constexpr const char* kMap = R"(<TextureAtlas imagePath="ignored.png">
  <SubTexture name="tom-02" x="0" y="0" width="2" height="2"/>
  <SubTexture name="tom-01" x="2" y="0" width="6" height="8" frameX="-3" frameY="-1" frameWidth="20" frameHeight="10"/>
  <SubTexture name="top" x="0" y="2" width="1" height="1"/></TextureAtlas>)";

// The picture makes a round trip through a temporary folder. All its bytes are zero, four for each
// pixel, so tests tell pictures apart by width.
std::string png(int width, int height = 8) {
  const TempDirectory folder;
  Bitmap(width, height, std::vector<std::uint8_t>(4UL * width * height)).savePng(folder.path() / "a.png");
  return readPrivateFile(folder.path() / "a.png").value_or("");
}

std::string firstHalf(const std::string& bytes) {
  return bytes.substr(0, bytes.size() / 2);
}

/// Answers a request only when the test says so.
struct HeldTransport : Transport {
  void send(HttpRequest request, Lifetime owner, Done done) override {
    // Keyed by URL: a second request for the same URL replaces the first. The check on the owner
    // happens when the answer is given, so one that comes after the owner's end is dropped.
    held[request.url] = [owner, done](const HttpResponse& response) {
      if (owner.alive()) done(response);
    };
  }

  std::map<std::string, Done> held;
};

class AssetManagerTest : public testing::Test {
 protected:
  using Files = std::vector<std::pair<std::string, std::string>>;

  AssetManagerTest() {
    assets.error.connect(appOwner(), [this](const AssetError& error) { errors.push_back(error); });
  }

  // The URL must have been requested already, or at() throws. An entry stays after its answer.
  void answer(const std::string& url, const HttpResponse& response) {
    app.app().dispatch([&] { web.held.at(url)(response); });
    app.step();
  }

  /// Starts a queue and gives the ratios that it will have reported.
  const std::vector<double>& start(const std::vector<std::string>& urls) {
    for (const auto& url : urls) assets.enqueue(url);
    // A deque keeps references to its elements valid when it grows at the end. Both the listener
    // and the caller hold one, and a test may start several queues.
    auto& ratios = reports.emplace_back();
    assets.loadQueue(appOwner(), [&ratios](double ratio) { ratios.push_back(ratio); });
    return ratios;
  }

  const std::vector<double>& load(const Files& files) {
    for (const auto& file : files) assets.enqueue(file.first);
    const auto& ratios = start({});
    for (const auto& [url, bytes] : files) answer(url, {200, bytes});
    return ratios;
  }

  // The transport stands before the app that points to it, so it is built first and destroyed
  // last.
  HeldTransport web;
  TestApp app{{.transport = &web}};
  AssetManager& assets = appOwner().own<AssetManager>();
  std::vector<AssetError> errors;
  std::deque<std::vector<double>> reports;
};

TEST_F(AssetManagerTest, HoldsEachKindUnderItsFileName) {
  const auto& ratios = load({{"bonus/cats.xml", kMap},
                             {"big/cannon.mp3", toneMp3(kToneRate)},
                             {"big/cannon.png?v=1.2", png(5)},
                             {"font/hug.png", png(8)},
                             {"font/hug.fnt", R"(<font><info size="8"/><common lineHeight="8"/><chars>
                                <char id="63" x="0" y="0" width="4" height="8" xadvance="4"/></chars></font>)"},
                             {"bonus/win/cats.atf", png(8)}});

  // Six files count as four items, since an atlas or a font is one item with its picture. The
  // answers for cats.xml and hug.png therefore report nothing, and the ratio moves only when the
  // partner arrives.
  EXPECT_THAT(ratios, ElementsAre(0.25, 0.5, 0.75, 1));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(assets.getTexture("cannon").width(), 5);
  EXPECT_TRUE(assets.getSound("cannon"));
  EXPECT_TRUE(BitmapFont::find("hug"));

  const Texture trimmed = assets.getTextureFromAtlas("cats", "tom-01");
  EXPECT_EQ(trimmed.frame(), (Rect{-3, -1, 20, 10}));
  // The prefix "tom" leaves out "top". A region can also be had by its own name, without its
  // atlas.
  EXPECT_THAT(assets.getTexturesFromAtlas("cats", "tom"), ElementsAre(trimmed, assets.getTexture("tom-02")));
  EXPECT_FALSE(assets.getTextureFromAtlas("dogs", "tom-01"));

  assets.removeTexture("cannon");
  EXPECT_FALSE(assets.getTexture("cannon"));
}

TEST_F(AssetManagerTest, ABadFileIsNamedInOneErrorAndTheQueueStillFinishes) {
  // The first file of each case is the one to be blamed. Where a partner follows, the two are one
  // item, so every case reports the single ratio 1, and nothing may be kept under the culprit's
  // name even if the partner was good.
  const std::vector<Files> cases = {
      {{"garbage.png", "garbage"}},
      {{"cut.png", firstHalf(png(64))}},
      {{"huge.png", png(40000, 1)}},
      {{"garbage.mp3", std::string(5000, 'x')}},
      {{"empty.mp3", ""}},
      {{"cut.mp3", firstHalf(toneMp3(kToneRate))}},
      {{"cut.xml", firstHalf(kMap)}, {"cut.png", png(8)}},
      {{"other.xml", "<html/>"}, {"other.png", png(8)}},
      {{"outside.xml", kMap}, {"outside.png", png(7)}},
      {{"alone.xml", kMap}},
      {{"sheet.png", "garbage"}, {"sheet.xml", kMap}},
      {{"garbage.fnt", "garbage"}, {"garbage.png", png(8)}},
  };
  for (const Files& files : cases) {
    const std::string& culprit = files.front().first;
    SCOPED_TRACE(culprit);
    // All cases share one manager and one list of errors, so the list starts empty for each.
    errors.clear();
    EXPECT_THAT(load(files), ElementsAre(1));
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0].text(), HasSubstr("Parse error in " + culprit));
    const std::string name = assetName(culprit);
    EXPECT_FALSE(assets.getTexture(name) || assets.getSound(name) || assets.getTextureAtlas(name));
  }
}

TEST_F(AssetManagerTest, APictureThatClaimsAHugeSizeIsRefusedByItsHeader) {
  // A PNG has its width at byte 16 and its height right after, four bytes each with the highest
  // first, so 00 00 40 00 is 16384. The explicit length 8 is needed because the text holds zero
  // bytes. The pixels are still those of a picture one wide, so the size in the message can come
  // only from the header.
  constexpr std::size_t kWidthAt = 16;
  load({{"bomb.png", png(1).replace(kWidthAt, 8, std::string("\0\0\x40\0\0\0\x40\0", 8))}});

  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].text(), "Parse error in bomb.png: 16384x16384 is too large");
}

TEST_F(AssetManagerTest, BothFilesOfAnAtlasReportTheirOwnFailure) {
  const auto& ratios = start({"ui.png", "ui.xml"});
  answer("ui.png", {404});
  // The picture has failed, but the item stays open until its map is answered too.
  EXPECT_THAT(ratios, ElementsAre());
  answer("ui.xml", {.fault = "bad certificate", .untrusted = true});

  ASSERT_EQ(errors.size(), 2U);
  EXPECT_EQ(errors[0].kind, Kind::IoError);
  EXPECT_EQ(errors[1].kind, Kind::SecurityError);
  EXPECT_THAT(ratios, ElementsAre(1));
}

// The answers come in the reverse order of the requests. "bg" keeps width 3, since 3/bg.png was
// queued after 2/bg.png, although the older one arrives last.
TEST_F(AssetManagerTest, QueuesWaitForEarlierOnesAndTheNewestLoadOfANameWins) {
  EXPECT_THAT(start({}), ElementsAre(1));
  load({{"1/bg.png", png(1)}});
  const auto& slow = start({"2/bg.png"});
  const auto& empty = start({});
  const auto& quick = start({"3/bg.png"});
  const auto& unanswered = start({"logo.png"});

  answer("3/bg.png", {200, png(3)});
  // A queue with no files reports 1 at once when nothing is pending, but here it must wait for the
  // slow queue before it.
  EXPECT_THAT(empty, ElementsAre());
  answer("2/bg.png", {200, png(2)});

  EXPECT_EQ(assets.getTexture("bg").width(), 3);
  EXPECT_THAT(slow, ElementsAre(1));
  EXPECT_THAT(empty, ElementsAre(1));
  // The count takes in the unfinished picture of an earlier queue: first 1 of 2, then 2 of 2.
  EXPECT_THAT(quick, ElementsAre(0.5, 1));
  EXPECT_LT(unanswered.back(), 1);
}

TEST_F(AssetManagerTest, DisposedByItsOwnErrorItHoldsAndReportsNothing) {
  load({{"cats.xml", kMap}, {"cats.png", png(8)}});
  // The manager is disposed from inside its own error signal, in the middle of handling a.png.
  // After that b.png may neither be stored nor reported, and the atlas loaded earlier must be gone
  // as well.
  assets.error.connect(appOwner(), [this](const AssetError&) { assets.dispose(); });
  const auto& ratios = start({"a.png", "b.png"});
  answer("a.png", {500});
  answer("b.png", {200, png(1)});

  EXPECT_THAT(ratios, ElementsAre());
  EXPECT_FALSE(assets.getTexture("b") || assets.getTexture("top"));
}

// loadBitmap() calls back for a failure too, with a bitmap of width 0, so a caller waiting for
// several pictures can count on an answer for each of these cases.
TEST_F(AssetManagerTest, ABitmapThatFailsArrivesEmpty) {
  std::vector<int> widths;
  for (const char* url : {"good.png", "garbage.png", "missing.png"}) {
    loadBitmap(url, appOwner(), [&](const Bitmap& bitmap) { widths.push_back(bitmap.width()); });
  }
  answer("good.png", {200, png(6)});
  answer("garbage.png", {200, "garbage"});
  answer("missing.png", {404});

  EXPECT_THAT(widths, ElementsAre(6, 0, 0));
  EXPECT_TRUE(app.logged("missing.png"));
}

}  // namespace
}  // namespace purr::test
