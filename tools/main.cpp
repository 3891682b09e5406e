/*
 * Command-line entry point that builds the assets of one folder into another, prints a summary and
 * tells the calling script through the exit code whether all went well.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <exception>

#include "assetbuilder/AssetBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: purrvana-assets SOURCE_DIR OUT_DIR\n");
    return EXIT_FAILURE;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const auto report = purr::tools::buildAssets(argv[1], argv[2], PURR_BUILDER_VERSION);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // Errors collected in the report don't stop the summary, but they do make the exit code a
    // failure. An exception skips the summary.
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    fmt::print("assets: {} files built, {} up to date, {} removed ({:.1f} s)\n", report.built,
               report.upToDate, report.removed, elapsed.count());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
