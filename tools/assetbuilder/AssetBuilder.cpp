#include "assetbuilder/AssetBuilder.h"

#include "assetbuilder/ArtJobs.h"
#include "assetbuilder/JobRunner.h"
#include "assetbuilder/Requirements.h"
#include "assetbuilder/sound/SoundJobs.h"

namespace purr::tools {

BuildReport buildAssets(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir,
                        const std::string& version) {
  // Read first: a mistyped source folder must fail here, not pass for "every source was deleted".
  const Requirements requirements(sourceDir / "required.txt");

  JobRunner runner(sourceDir, outDir, version);
  std::vector<Job> jobs;
  addArtJobs(sourceDir, jobs);
  addSoundJobs(sourceDir, jobs);

  BuildReport report = runner.run(jobs);
  for (auto& missing : requirements.missingFrom(outDir)) report.errors.push_back(std::move(missing));
  return report;
}

}  // namespace purr::tools
