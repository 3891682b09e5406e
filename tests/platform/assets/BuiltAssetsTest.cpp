/*
 * Loads the files of each built asset folder through the real loaders and fails on any error they
 * report. The test walks a folder: an SVG goes to show(), which draws it and looks at a pixel, and
 * any other file goes through queueOf() to load(), which runs it through a fresh AssetManager.
 * Both get their bytes from the test app's web, where serve() puts them under the file's own path.
 */
#include <gmock/gmock.h>

#include "TestPaths.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/native/DesignedFile.h"
#include "platform/storage/PrivateFiles.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;

/// Takes a folder of the built asset tree. That nothing is missing from it is the asset builder's check.
class BuiltAssetsTest : public testing::TestWithParam<const char*> {
 protected:
  std::string serve(const fs::path& file) {
    app.web().serve(file, readPrivateFile(file).value_or(""));
    return file;
  }

  /// The files that load together with `file`: none when it is loaded with its atlas map or font.
  static std::vector<fs::path> queueOf(const fs::path& file) {
    const auto with = [&file](const char* extension) { return fs::path(file).replace_extension(extension); };
    // The map of an ATF lies one folder higher: bonus/win/cats.atf goes with bonus/cats.xml.
    if (file.extension() == ".atf") return {file, file.parent_path().parent_path() / with(".xml").filename()};
    if (file.extension() == ".xml" || file.extension() == ".fnt") {
      // A map without a PNG beside it is left to its ATF files, which bring it along. A map or
      // font with a PNG takes the PNG with it, and the PNG's own turn then gives an empty queue.
      return fs::exists(with(".png")) ? std::vector{file, with(".png")} : std::vector<fs::path>{};
    }
    if (fs::exists(with(".xml")) || fs::exists(with(".fnt"))) return {};
    return {file};
  }

  void load(const std::vector<fs::path>& files) {
    const auto assets = make<AssetManager>();
    assets->error.connect(*assets, [](const AssetError& error) { ADD_FAILURE() << error.text(); });
    for (const auto& file : files) assets->enqueue(serve(file));
    bool finished = false;
    // An empty queue also reports 1, so files that are left to a partner finish here too.
    assets->loadQueue(*assets, [&finished](double ratio) { finished = ratio == 1; });
    EXPECT_TRUE(app.runUntil([&finished] { return finished; }));
  }

  void show(const fs::path& file) {
    auto& design = nativeStage().add<DesignedFile>();
    design.failed.connect(design, [](const std::string& text) { ADD_FAILURE() << text; });
    design.load(serve(file));
    EXPECT_TRUE(app.runUntil([&design] { return design.width() > 0; }));
    // The longer side fills the stage: a drawing of 100 by 50 gets scale 2. The centre is then
    // taken from the bounds, wherever the drawing lies in its own coordinates.
    design.setScale(kStageSide / std::max(design.width(), design.height()));
    EXPECT_NE(app.colorAt(design.bounds().center()), kBlack);
    // Without this the drawing would stay on the stage under the next one.
    design.dispose();
  }

  static constexpr int kStageSide = 200;
  TestApp app{{.width = kStageSide, .height = kStageSide}};
};

TEST_P(BuiltAssetsTest, EveryFileLoadsWithoutAnError) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(kAssetDir) / GetParam())) {
    if (entry.is_directory()) continue;
    SCOPED_TRACE(entry.path());
    entry.path().extension() == ".svg" ? show(entry) : load(queueOf(entry));
    ++files;
  }
  // An empty folder would otherwise pass without a single check.
  EXPECT_GT(files, 0);
}

// The folder name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Folders, BuiltAssetsTest,
                         testing::Values("assets1", "assets2", "assets4", "promo", "sounds", "swf"),
                         [](const auto& folder) { return folder.param; });

}  // namespace
}  // namespace purr::test
