/*
 * Turns the art sources into a list of jobs, without drawing anything yet. addArtJobs walks the
 * source folders once and decides what is an atlas, a lone picture, a font, an icon or a designed
 * file. The small functions above it pair the inputs and output paths with a function that makes
 * the contents later. Those functions return their contents in the order of the output paths, and
 * they hold copies of what they need, because they run after addArtJobs has returned.
 */
#include "assetbuilder/ArtJobs.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <set>

#include "assetbuilder/Atlas.h"
#include "assetbuilder/BitmapFont.h"
#include "assetbuilder/CatRig.h"
#include "assetbuilder/Files.h"
#include "assetbuilder/Png.h"

namespace purr::tools {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;
using Contents = std::vector<std::string>;

// One set of files is made per scale, in the folders assets1, assets2 and assets4.
constexpr std::array kScales{1, 2, 4};
constexpr std::array kPlatformFolders{"win", "and", "ios", "fb"};
constexpr const char* kFontFolder = "card/cat/font";
/// The client asks for this atlas's image by platform. Every platform gets the same PNG.
constexpr const char* kPerPlatformAtlas = "card/cat/bonus/planets.atlas";
/// The promotions' host numbers its folders 4, 8 and 16 for the scales 1, 2 and 4.
constexpr int kPromoFolderPerScale = 4;

fs::path scaleFolder(int scale) {
  return fmt::format("assets{}", scale);
}

// Takes the path by value, so the caller's own path keeps its extension.
fs::path withExtension(fs::path file, const char* extension) {
  return file.replace_extension(extension);
}

Paths filesOfType(const fs::path& folder, const char* extension) {
  Paths files = filesUnder(folder);
  std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
  return files;
}

Job pictureJob(const fs::path& source, const fs::path& target, int scale) {
  return {{source}, {withExtension(target, ".png")}, [source, scale] {
            return Contents{encodePng(SvgPicture(readFile(source), source).render(scale))};
          }};
}

// The recipe `font/big.json` at scale 2 becomes `assets2/card/cat/font/big.fnt` and `big.png`. The
// map comes first in both the outputs and the contents; swapping one alone would write the PNG
// into the .fnt file.
Job fontJob(const fs::path& recipe, int scale) {
  const fs::path target = scaleFolder(scale) / kFontFolder / recipe.filename();
  return {{recipe}, {withExtension(target, ".fnt"), withExtension(target, ".png")}, [recipe, scale] {
            const Sheet sheet = buildBitmapFont(recipe, scale);
            return Contents{sheet.xml, sheet.png};
          }};
}

Job designedJob(const fs::path& source, const fs::path& target) {
  return {{source}, {target}, [source] {
            const std::string svg = readFile(source);
            const SvgPicture checked(svg, source);  // a broken file should fail here, not in the game
            return Contents{svg};
          }};
}

// Most frames of an idle loop repeat an earlier pose, and drawing is the slow part.
void addCat(Atlas& atlas, const fs::path& catFile, const fs::path& rigDir) {
  // Maps the full SVG text of a pose to the name of the first frame that showed it. Two poses
  // count as the same only if their texts are identical.
  std::map<std::string, std::string> nameOfPose;
  for (const PosedFrame& frame : poseCat(catFile, rigDir)) {
    const auto [first, isNew] = nameOfPose.emplace(frame.svg, frame.name);
    if (isNew) {
      atlas.add(frame.name, SvgPicture(frame.svg, catFile));
    } else {
      // The first frame with this pose went into the atlas in an earlier round, which addCopy
      // relies on to find it.
      atlas.addCopy(frame.name, first->second);
    }
  }
}

Sheet buildAtlas(const fs::path& folder, const Paths& members, const fs::path& rigDir, int scale,
                 const std::string& imageName) {
  Atlas atlas(folder, scale);
  for (const fs::path& member : members) {
    // Regions are named after the file without its folder or extension, and a cat's frames after
    // the cat and a number. A picture `tom-00.svg` next to `tom.cat` would therefore clash, and
    // the atlas refuses it. Files of other types are passed over.
    if (member.extension() == ".svg") atlas.add(member.stem(), SvgPicture(readFile(member), member));
    if (member.extension() == ".cat") addCat(atlas, member, rigDir);
  }
  return atlas.finish(imageName);
}

/// `name` is the atlas's folder as seen from the art folder.
Job atlasJob(const fs::path& sourceDir, const fs::path& name, int scale) {
  const fs::path folder = sourceDir / "art" / name;
  const Paths members = filesUnder(folder);
  Paths inputs = members;
  // Posing a cat also reads the shared moves and drawings, so they belong to the inputs of an
  // atlas that holds one. Other atlases do not list them.
  if (!filesOfType(folder, ".cat").empty()) {
    for (const fs::path& part : filesUnder(sourceDir / "rig")) inputs.push_back(part);
  }

  const fs::path target = scaleFolder(scale) / name;
  const bool perPlatform = name == kPerPlatformAtlas;
  // Without a folder, since this name also goes into the map. At scale 2 the map
  // `assets2/card/cat/bonus/planets.xml` names `planets.atf`, and the image itself is written to
  // the `win`, `and`, `ios` and `fb` folders beside the map.
  const fs::path imageName = withExtension(name.filename(), perPlatform ? ".atf" : ".png");
  Paths outputs{withExtension(target, ".xml")};
  if (perPlatform) {
    for (const char* platform : kPlatformFolders)
      outputs.push_back(target.parent_path() / platform / imageName);
  } else {
    outputs.push_back(target.parent_path() / imageName);
  }

  return {inputs, outputs, [=] {
            const Sheet sheet = buildAtlas(folder, members, sourceDir / "rig", scale, imageName);
            // Fills every place with the image, then puts the map in the first, matching
            // `outputs`. The atlas with an image per platform has five places: one map and four
            // equal PNGs.
            Contents contents(outputs.size(), sheet.png);
            contents.front() = sheet.xml;
            return contents;
          }};
}

}  // namespace

void addArtJobs(const fs::path& sourceDir, std::vector<Job>& jobs) {
  // A set, because each file of an atlas reports the same folder and the atlas needs just one job
  // per scale.
  std::set<fs::path> atlases;
  Paths pictures;
  for (const fs::path& file : filesUnder(sourceDir / "art")) {
    const fs::path name = file.lexically_relative(sourceDir / "art");
    // Tested before the file's own type, so that a picture directly inside an `.atlas` folder is
    // packed and not also written out alone. Only the folder that holds the file is looked at, not
    // those above it.
    if (name.parent_path().extension() == ".atlas") {
      atlases.insert(name.parent_path());
    } else if (name.extension() == ".svg") {
      pictures.push_back(name);
    }
  }

  // The slowest come first, so that no core is left with a long job at the end.
  for (const int scale : kScales) {
    for (const fs::path& name : atlases) jobs.push_back(atlasJob(sourceDir, name, scale));
    for (const fs::path& recipe : filesOfType(sourceDir / "font", ".json"))
      jobs.push_back(fontJob(recipe, scale));
    for (const fs::path& name : pictures) {
      jobs.push_back(pictureJob(sourceDir / "art" / name, scaleFolder(scale) / name, scale));
    }
    // Scale 4 goes to `promo/16`. The icon keeps just its file name there, so icons need names
    // that differ across subfolders.
    const fs::path promoFolder = fmt::format("promo/{}", scale * kPromoFolderPerScale);
    for (const fs::path& icon : filesOfType(sourceDir / "promo", ".svg")) {
      jobs.push_back(pictureJob(icon, promoFolder / icon.filename(), scale));
    }
  }
  // Outside the loop over scales: these files stay SVG and are written once, with their subfolders
  // kept below `swf`.
  for (const fs::path& file : filesOfType(sourceDir / "designed", ".svg")) {
    jobs.push_back(designedJob(file, "swf" / file.lexically_relative(sourceDir / "designed")));
  }
}

}  // namespace purr::tools
