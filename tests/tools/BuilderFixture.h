/*
 * Runs the real builder on sources that a test writes itself. SetUp makes a fresh temporary
 * folder, a test fills its `source` half and builds, and the results appear in the `out` half.
 * TearDown then deletes the folder with both halves.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "assetbuilder/AssetBuilder.h"
#include "assetbuilder/Files.h"

namespace purr::tools {

/// An empty source folder of its own, and the builder to run on it.
class BuilderFixture : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / "purrvana-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    // buildAssets reads this list before it looks for any source, so even a build of nothing needs
    // the file.
    write("required.txt", "");
  }
  void TearDown() override { std::filesystem::remove_all(_root); }

  [[nodiscard]] std::filesystem::path source(const std::filesystem::path& name) const {
    return _root / "source" / name;
  }
  [[nodiscard]] std::filesystem::path out(const std::filesystem::path& name) const {
    return _root / "out" / name;
  }
  void write(const std::filesystem::path& name, const std::string& text) const {
    replaceFile(source(name), text);
  }
  BuildReport build(const std::string& version = "1") const {
    return buildAssets(_root / "source", _root / "out", version);
  }
  [[nodiscard]] std::string errorsOfBuild() const { return fmt::to_string(fmt::join(build().errors, "\n")); }

 private:
  std::filesystem::path _root;
};

}  // namespace purr::tools
