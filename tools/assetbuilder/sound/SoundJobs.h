#pragma once

#include <filesystem>
#include <vector>

#include "assetbuilder/Job.h"

namespace purr::tools {

/// Adds a job for every tune, effect and voice in the recipes below `sourceDir`; throws for an unreadable
/// one.
void addSoundJobs(const std::filesystem::path& sourceDir, std::vector<Job>& jobs);

}  // namespace purr::tools
