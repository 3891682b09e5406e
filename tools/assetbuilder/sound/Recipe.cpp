/*
 * Parses recipe files and checks or converts what they hold, with parse failures rethrown as
 * errors that name the file.
 */
#include "assetbuilder/sound/Recipe.h"

#include <nlohmann/json.hpp>

#include "assetbuilder/Files.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {

Recipe readRecipe(const std::filesystem::path& file) {
  try {
    return Recipe::parse(readFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Recipe::exception& error) {
    throw SourceError(file, error.what());
  }
}

void allowKeys(const Recipe& recipe, std::initializer_list<std::string_view> keys) {
  for (const auto& entry : recipe.items()) {
    // The message holds just the key; soundJob() puts the file and the sound's name before it.
    if (std::find(keys.begin(), keys.end(), entry.key()) == keys.end()) {
      throw std::runtime_error("unknown key \"" + entry.key() + "\"");
    }
  }
}

Curve curveOf(const Recipe& recipe, const char* key, double fallback) {
  // With a fallback of 0.5, a missing key gives the one-point list {0.5}, while [0, 1] stays two
  // points.
  const Recipe points = recipe.value(key, Recipe(fallback));
  return Curve(points.is_array() ? points.get<std::vector<double>>() : std::vector{points.get<double>()});
}

}  // namespace purr::tools
