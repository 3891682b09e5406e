#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "assetbuilder/sound/Curve.h"

namespace purr::tools {

using Recipe = nlohmann::json;

/// The file's JSON, which may hold comments; throws an error that names the file.
[[nodiscard]] Recipe readRecipe(const std::filesystem::path& file);

/// Throws for any other key, so that a misspelt one is not silently ignored.
void allowKeys(const Recipe& recipe, std::initializer_list<std::string_view> keys);

/// The number or list of numbers under `key`, or else a constant `fallback`.
[[nodiscard]] Curve curveOf(const Recipe& recipe, const char* key, double fallback);

}  // namespace purr::tools
