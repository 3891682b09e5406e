/*
 * Looks up texts in the application descriptor and passes web addresses on to the desktop. pugixml
 * leaves a prefix as part of the element's name, so two helpers split names and resolve namespaces
 * for descriptorText, which parses the descriptor anew on each call.
 */
#include "platform/runtime/Runtime.h"

#include <pugixml.hpp>

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Desktop.h"
#include "platform/core/Log.h"

namespace purr {
namespace {

std::string_view localNameOf(pugi::xml_node element) {
  const std::string_view name = element.name();
  // Without a colon, find gives npos, and adding 1 wraps it to 0, which keeps the whole name.
  return name.substr(name.find(':') + 1);
}

std::string_view namespaceOf(pugi::xml_node element) {
  const std::string_view name = element.name();
  const std::size_t colon = name.find(':');
  const std::string declaration =
      colon == std::string_view::npos ? "xmlns" : fmt::format("xmlns:{}", name.substr(0, colon));
  // Walks outward from the element itself, so the nearest declaration wins.
  for (; element; element = element.parent()) {
    if (const auto declared = element.attribute(declaration.c_str())) return declared.value();
  }
  return {};
}

bool isWebAddress(std::string_view url) {
  // As unsigned, the bytes of UTF-8 characters beyond ASCII do not pass for control characters.
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(), isControl);
}

}  // namespace

std::string Runtime::describe(std::string_view name, std::string_view version) {
  return fmt::format(
      R"(<application xmlns="urn:application:1"><name>{}</name><versionNumber>{}</versionNumber></application>)",
      name, version);
}

std::optional<std::string> Runtime::descriptorText(std::string_view element) const {
  pugi::xml_document document;
  if (!_info.descriptor || !document.load_string(_info.descriptor->c_str())) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  const pugi::xml_node found = root.find_node([&](pugi::xml_node node) {
    return localNameOf(node) == element && namespaceOf(node) == namespaceOf(root);
  });
  if (!found) return std::nullopt;
  // An element that is there but empty gives an empty string, not none.
  return found.text().get();
}

void Runtime::openUrl(const std::string& url) {
  if (!isWebAddress(url) || !service<Desktop>().browse(url)) trace("Cannot open {}", url);
}

}  // namespace purr
