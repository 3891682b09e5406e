/*
 * Answers its searches from the list that `shown` builds by walking the display tree. The list
 * runs in drawing order, so a single match is looked for from its end. The searches that throw
 * build on those that give null, and report what the screen reads instead.
 */
#include "support/app/StageSearch.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/display/TextField.h"
#include "platform/native/TextInput.h"

namespace purr::test {
namespace {

void collectShown(DisplayObject& object, std::vector<DisplayObject*>& shown) {
  // Leaves before the children, so a hidden container hides all below it, even children that are
  // visible themselves.
  if (!object.visible()) return;
  shown.push_back(&object);
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : container->children()) collectShown(*child, shown);
  }
}

// Gives an empty string for null and for objects that are neither a field nor an input, which
// `texts` then leaves out.
std::string textOf(const DisplayObject* object) {
  if (const auto* field = dynamic_cast<const TextField*>(object)) return field->text();
  if (const auto* input = dynamic_cast<const TextInput*>(object)) return input->shownText();
  return {};
}

template <class Matches>
DisplayObject* topmost(const std::vector<DisplayObject*>& objects, const Matches& matches) {
  // Searched backwards, so the object drawn last wins.
  const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
  return found == objects.rend() ? nullptr : *found;
}

}  // namespace

DisplayObject* StageSearch::findNamed(std::string_view name, DisplayObject* within) {
  return topmost(shown(within), [name](const DisplayObject* object) { return object->name() == name; });
}

DisplayObject* StageSearch::findText(std::string_view text, DisplayObject* within) {
  return topmost(shown(within), [text](const DisplayObject* object) { return textOf(object) == text; });
}

DisplayObject& StageSearch::named(std::string_view name, DisplayObject* within) {
  if (DisplayObject* found = findNamed(name, within)) return *found;
  // Needs no return after it, as `throwMissing` never comes back.
  throwMissing(fmt::format("object named \"{}\"", name));
}

DisplayObject& StageSearch::withText(std::string_view text, DisplayObject* within) {
  if (DisplayObject* found = findText(text, within)) return *found;
  throwMissing(fmt::format("text \"{}\"", text));
}

std::vector<std::string> StageSearch::texts(DisplayObject* within) {
  std::vector<std::string> texts;
  for (const DisplayObject* object : shown(within)) {
    if (std::string text = textOf(object); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool StageSearch::shows(std::string_view part, DisplayObject* within) {
  return topmost(shown(within), [part](const DisplayObject* object) {
           return textOf(object).find(part) != std::string::npos;
         }) != nullptr;
}

std::string StageSearch::describe(const DisplayObject* object) {
  if (!object) return "nothing";
  // Dereferenced so that `typeid` gives the object's actual type, not `DisplayObject`.
  std::string text = nameOf(typeid(*object));
  if (!object->name().empty()) text += fmt::format(" \"{}\"", object->name());
  // Climbs through the parents until one has none, giving a chain of the form "A in B in C".
  return object->parent() ? fmt::format("{} in {}", text, describe(object->parent())) : text;
}

std::vector<DisplayObject*> StageSearch::shown(DisplayObject* within) {
  std::vector<DisplayObject*> objects;
  if (within) {
    collectShown(*within, objects);
  } else {
    collectShown(gpuStage(), objects);
    // Added last, so a match on the native stage is preferred to one on the GPU stage.
    collectShown(nativeStage(), objects);
  }
  return objects;
}

std::string StageSearch::nameOf(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it must be released with `std::free`. It
  // gives null on failure, and the raw type name is used instead.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

void StageSearch::throwMissing(const std::string& what) {
  // Lists the texts of both stages, even when the search was limited to a subtree.
  throw std::runtime_error(fmt::format("No {} shows. The screen reads: {}", what, fmt::join(texts(), " | ")));
}

}  // namespace purr::test
