#pragma once

#include "platform/core/Json.h"

namespace purr::test {

/// The value of a JSON text written in a test. Throws when it is none.
inline Json operator""_json(const char* text, std::size_t size) {
  return Json::parse({text, size}).value();
}

}  // namespace purr::test
