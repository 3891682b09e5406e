#pragma once

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace purr {

/// The attribute as a number, 0 when absent. One that is not finite would spread through every measure made
/// from it, so it throws.
[[nodiscard]] inline double finiteAttribute(const pugi::xml_node& node, const char* name) {
  const double value = node.attribute(name).as_double();
  if (!std::isfinite(value))
    throw std::runtime_error(fmt::format("the {} of a {} is not a number", name, node.name()));
  return value;
}

}  // namespace purr
