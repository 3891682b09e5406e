#pragma once

#include <filesystem>
#include <string>

#include "assetbuilder/BuildReport.h"

namespace purr::tools {

/// Brings the asset host's tree in `outDir` up to date with `sourceDir`; a new `version` redoes everything.
[[nodiscard]] BuildReport buildAssets(const std::filesystem::path& sourceDir,
                                      const std::filesystem::path& outDir, const std::string& version);

}  // namespace purr::tools
