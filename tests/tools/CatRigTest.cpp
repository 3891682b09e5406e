/*
 * Poses a cat made of two plain rectangles and checks where it lands, how its frames are named and
 * which mistakes are refused. SetUp writes the shared moves and the drawing to a temporary folder.
 * pose() then adds a cat file made from the entrance and idle that a test passes in, and runs the
 * rig on it. Positions are checked by rendering the posed SVG and measuring its pixels, not by
 * reading its text.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "assetbuilder/CatRig.h"
#include "assetbuilder/Files.h"
#include "assetbuilder/SvgPicture.h"

namespace purr::tools {
namespace {

namespace fs = std::filesystem;

class CatRigTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = fs::temp_directory_path() / "purrvana-rig-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    replaceFile(_dir / "moves.json", R"({"hop": {"cat.y": {"0": -10, "2": 0}, "cat.x": {"0": 7}}})");
    // A post that stands on the origin, in two heights.
    replaceFile(_dir / "post.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="cat" data-pivot="0 -2">
        <rect data-look="short" x="-2" y="-10" width="4" height="10"/>
        <rect data-look="tall" display="none" x="-2" y="-20" width="4" height="20"/>
      </g></svg>)");
  }

  void TearDown() override { fs::remove_all(_dir); }

  [[nodiscard]] std::vector<PosedFrame> pose(const std::string& entrance, const std::string& idle) const {
    // The drawing's origin lands on (40, 70) and its lengths double, so the short post at rest
    // covers x 36 to 44 and y 50 to 70.
    constexpr const char* kFrame = R"({"width": 100, "height": 80, "feet": [40, 70], "scale": 2})";
    replaceFile(_dir / "tom.cat",
                fmt::format(R"({{"drawing": "post.svg", "frame": {}, "entrance": {}, "idle": {}}})", kFrame,
                            entrance, idle));
    return poseCat(_dir / "tom.cat", _dir);
  }

  static Rect drawnBounds(const PosedFrame& frame) {
    // visibleBounds() adds a clear pixel on each side, which is taken off again here. That holds
    // only while the post stays clear of the picture's edges, where the rim would be cut short.
    const Rect withRim = SvgPicture(frame.svg, frame.name).render(1).visibleBounds();
    return {withRim.x + 1, withRim.y + 1, withRim.width - 2, withRim.height - 2};
  }

  fs::path _dir;
};

TEST_F(CatRigTest, EntranceMixesSharedMovesWithTheCatsOwnTracks) {
  const auto frames = pose(R"({"frames": 4, "moves": ["hop"], "tracks": {
      "cat.x": {"0": 0}, "cat.look": {"0": "short", "2": "tall"}, "cat.rotate": {"2": 0, "3": 90}}})",
                           R"({"frames": 1})");

  // "hop" starts 10 units up, which is 20 pixels: 50 becomes 30, then 40 at the half-way frame.
  // Its cat.x of 7 would move the post to 50, but the cat's own track for cat.x replaces it, so x
  // stays 36. Turned by 90 degrees about (0, -2), the tall post spans -2 to 18 across and -4 to 0
  // down, hence {36, 62, 40, 8}.
  const std::vector<Rect> expected{
      {36, 30, 8, 20},  // in the air
      {36, 40, 8, 20},  // half way down
      {36, 30, 8, 40},  // landed, and tall
      {36, 62, 40, 8},  // turned about its pivot
      {36, 50, 8, 20},  // the loop starts from rest
  };
  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].name, fmt::format("tom-0{}", i));
    EXPECT_EQ(drawnBounds(frames[i]), expected[i]) << frames[i].name;
  }
}

TEST_F(CatRigTest, IdleTracksRepeatAndSwingBackThroughTheSamePoses) {
  const auto frames =
      pose(R"({"frames": 0})", R"({"frames": 12, "tracks": {"cat.rotate": {"0": 0, "3": -7, "6": 0}}})");

  ASSERT_EQ(frames.size(), 12U);
  // The track is 6 frames long, so frame 8 repeats frame 2, and frames 1 and 5 lie one step either
  // side of its ends. The texts must match exactly, because the atlas finds repeated poses by
  // comparing them.
  EXPECT_NE(frames[1].svg, frames[2].svg);
  EXPECT_EQ(frames[1].svg, frames[5].svg);
  EXPECT_EQ(frames[2].svg, frames[8].svg);
}

TEST_F(CatRigTest, AMistakeIsReportedWithItsFile) {
  // The three "does not loop" cases differ: the ends disagree, the last key falls short of frame
  // 4, and there is a single key.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"frames": 4, "tracks": {"tail.x": {"0": 0, "4": 0}}})", "no part \"tail\""},
      {R"({"frames": 4, "tracks": {"cat.spin": {"0": 0, "4": 0}}})", "cat.spin"},
      {R"({"frames": 4, "tracks": {"cat.look": {"0": "fat", "4": "fat"}}})", "no look \"fat\""},
      {R"({"frames": 4, "tracks": {"cat.x": {"0": 0, "4": 1}}})", "does not loop"},
      {R"({"frames": 4, "tracks": {"cat.x": {"0": 0, "3": 0}}})", "does not loop"},
      {R"({"frames": 4, "tracks": {"cat.x": {"0": 0}}})", "does not loop"},
      {R"({"frames": 4, "moves": ["dance"]})", "dance"},
      {R"({"frames": 100})", "digits"},
  };
  for (const auto& [idle, complaint] : cases) {
    try {
      // pose() is expected to throw while this message is still being put together, and then no
      // failure is recorded. The failure counts only if pose() returns.
      ADD_FAILURE() << idle << " gave " << pose(R"({"frames": 1})", idle).size() << " frames";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("tom.cat"), std::string::npos) << message;
      EXPECT_NE(message.find(complaint), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace purr::tools
