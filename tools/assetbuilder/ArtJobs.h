#pragma once

#include <filesystem>
#include <vector>

#include "assetbuilder/Job.h"

namespace purr::tools {

/// Adds a job for every picture, atlas, font, promotion icon and designed file below `sourceDir`.
void addArtJobs(const std::filesystem::path& sourceDir, std::vector<Job>& jobs);

}  // namespace purr::tools
