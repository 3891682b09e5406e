/*
 * Reads an SVG into a `Design`: its page, the shapes of its named top-level groups, its layers and
 * its fields. Measurements come from `Svg` and attributes from a separate pugixml parse, matched
 * by id. When no top-level group has `data-motion`, the whole page is one layer; otherwise each
 * such group whose ink meets the page becomes a layer, in document order.
 */
#include "platform/native/Design.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

#include "platform/native/Svg.h"

namespace purr {
namespace {

/// Room for soft edges, and for the empty pixel that a turning picture needs round it.
constexpr double kLayerMargin = 4;
constexpr double kMinFontSize = 4;
constexpr double kMaxFontSize = 400;

double numberOf(pugi::xml_node node, const char* attribute) {
  // A missing or unreadable attribute gives 0, and so does an infinity or NaN.
  const double number = node.attribute(attribute).as_double();
  return std::isfinite(number) ? number : 0;
}

Design::Movement movementNamed(std::string_view name) {
  if (name == "bob") return Design::Movement::Bob;
  if (name == "sway") return Design::Movement::Sway;
  if (name == "pulse") return Design::Movement::Pulse;
  if (name == "twinkle") return Design::Movement::Twinkle;
  return Design::Movement::None;
}

Design::Layer readLayer(pugi::xml_node group, const Rect& area) {
  // A missing, zero or negative period is raised to one frame, so the period is always positive.
  Design::Layer layer{.id = group.attribute("id").value(),
                      .area = area,
                      .movement = movementNamed(group.attribute("data-motion").value()),
                      .amount = numberOf(group, "data-amount"),
                      .period = std::max(Seconds(numberOf(group, "data-period")), kFrameTime),
                      .phase = numberOf(group, "data-phase"),
                      .pivot = area.center()};
  std::istringstream pivot(group.attribute("data-pivot").value());
  if (Point given; pivot >> given.x >> given.y) layer.pivot = given;
  return layer;
}

Design::Field readField(pugi::xml_node rect, const Rect& area) {
  Design::Field field{.id = rect.attribute("id").value(),
                      .area = area,
                      .fontSize = std::clamp(numberOf(rect, "data-font-size"), kMinFontSize, kMaxFontSize),
                      .masked = std::string_view(rect.attribute("data-field").value()) == "password"};
  const std::string_view color = rect.attribute("data-color").value();
  // `#ff8000` gives 0xff8000; with no hex digit after the `#`, the field keeps its default colour.
  if (color.starts_with('#')) std::from_chars(color.data() + 1, color.data() + color.size(), field.color, 16);
  return field;
}

}  // namespace

Design Design::read(std::string svg) {
  const Svg picture(svg);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
    throw std::runtime_error(result.description());
  }
  const pugi::xml_node root = document.document_element();

  Design design{.svg = std::move(svg), .page = picture.page()};
  const bool moves = !root.select_node("g[@data-motion]").node().empty();
  if (!moves) design.layers.push_back({.area = design.page});
  for (const pugi::xml_node group : root.children("g")) {
    const std::string id = group.attribute("id").value();
    // Groups are measured by id, so a moving design cannot place one without; in a still design
    // the whole-page layer shows it anyway.
    if (id.empty() && moves) throw std::runtime_error("A layer has no id");
    if (id.empty()) continue;
    const Svg::Extents extents = picture.extentsOf(id);
    design.groups[id] = extents.shape;
    // Grown first and cut second, so the margin stays on the page: on a page from 0 to 100, ink
    // from 2 to 50 gives 0 to 54.
    const Rect cropped = extents.ink.grown(kLayerMargin, kLayerMargin).intersected(design.page);
    if (moves && !cropped.empty()) design.layers.push_back(readLayer(group, cropped));
  }
  // Fields are found at any depth, while groups count only as direct children of the root.
  for (const auto& found : root.select_nodes(".//rect[@data-field]")) {
    design.fields.push_back(
        readField(found.node(), picture.extentsOf(found.node().attribute("id").value()).shape));
  }
  return design;
}

}  // namespace purr
