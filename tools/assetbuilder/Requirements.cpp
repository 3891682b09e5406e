/*
 * Reads a list of required names and reports which of them a built directory lacks. The
 * constructor splits each line that is not a comment at its first colon into files and regions,
 * and expands the braces in every word up front. missingFrom then only looks the stored names up,
 * on disk for files and in the parsed atlas XML for regions.
 */
#include "assetbuilder/Requirements.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>

#include "assetbuilder/Files.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {
namespace {

namespace fs = std::filesystem;

/// What the inside of a pair of braces stands for: "a,b", or "08..11" with as many digits as the first.
std::vector<std::string> choicesOf(const std::string& text) {
  // For "08..11" the dots stand at index 2, which doubles as the padding width. stoi stops at the
  // first dot and reads 8, so the result is 08, 09, 10, 11. A range that runs backwards gives no
  // choices, and so no names.
  std::vector<std::string> choices;
  if (const auto dots = text.find(".."); dots != std::string::npos) {
    const int last = std::stoi(text.substr(dots + 2));
    for (int number = std::stoi(text); number <= last; ++number) {
      choices.push_back(fmt::format("{:0{}}", number, dots));
    }
  } else {
    std::istringstream list(text);
    for (std::string choice; std::getline(list, choice, ',');) choices.push_back(choice);
  }
  return choices;
}

// Replaces the first pair of braces by each choice and expands the result again, so later pairs
// multiply: "a{1..2}{x,y}" becomes a1x, a1y, a2x, a2y. The recursion ends when no opening brace is
// left.
void expand(const std::string& pattern, std::vector<std::string>& names) {
  const auto open = pattern.find('{');
  if (open == std::string::npos) {
    names.push_back(pattern);
    return;
  }
  const auto close = pattern.find('}', open);
  if (close == std::string::npos) throw std::invalid_argument("unclosed brace");
  for (const auto& choice : choicesOf(pattern.substr(open + 1, close - open - 1))) {
    expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), names);
  }
}

std::vector<std::string> namesIn(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream words(text);
  for (std::string word; words >> word;) expand(word, names);
  return names;
}

void noteAbsentRegions(const fs::path& atlasMap, const std::vector<std::string>& regions,
                       std::set<std::string>& absent) {
  pugi::xml_document document;
  // The load result is not examined: a file that does not parse leaves a null atlas node, on which
  // every lookup fails, so all the regions count as absent.
  document.load_file(atlasMap.c_str());
  const pugi::xml_node atlas = document.child("TextureAtlas");
  for (const auto& region : regions) {
    if (!atlas.find_child_by_attribute("SubTexture", "name", region.c_str())) absent.insert(region);
  }
}

}  // namespace

Requirements::Requirements(const fs::path& listFile) {
  std::istringstream list(readFile(listFile));
  for (std::string text; std::getline(list, text);) {
    if (text.starts_with('#')) continue;
    const auto colon = text.find(':');
    // Without a colon the whole line is files. A blank line is stored with no names and yields no
    // message.
    const std::string regions = colon == std::string::npos ? "" : text.substr(colon + 1);
    try {
      _lines.push_back({namesIn(text.substr(0, colon)), namesIn(regions)});
    } catch (const std::logic_error&) {
      // Catches the unclosed brace from expand as well as stoi's errors for a range without
      // numbers or with too large ones, since all of these derive from logic_error.
      throw SourceError(listFile, "malformed braces in: " + text);
    }
  }
}

std::vector<std::string> Requirements::missingFrom(const fs::path& outDir) const {
  std::vector<std::string> messages;
  for (const Line& line : _lines) {
    std::vector<std::string> absentFiles;
    std::set<std::string> absentRegions;
    for (const auto& file : line.files) {
      if (!fs::exists(outDir / file)) {
        absentFiles.push_back(file);
      } else if (!line.regions.empty()) {
        noteAbsentRegions(outDir / file, line.regions, absentRegions);
      }
    }
    if (!absentFiles.empty()) {
      messages.push_back(fmt::format("required but not built: {}", fmt::join(absentFiles, " ")));
    }
    if (!absentRegions.empty()) {
      // A region can be absent only after one of the line's files was found, so the list of files
      // has a first entry here.
      messages.push_back(
          fmt::format("required but not in {}: {}", line.files.front(), fmt::join(absentRegions, " ")));
    }
  }
  // Several lines may be about one absent atlas.
  messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
  return messages;
}

}  // namespace purr::tools
