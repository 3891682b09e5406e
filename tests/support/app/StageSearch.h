#pragma once

#include <string_view>

#include "platform/display/Screen.h"

namespace purr::test {

/// Looks for what shows on the running app's stages: what is visible, with all above it, whatever its alpha.
/// Lists run in drawing order; of several matches the topmost is given. `within` limits a search to a
/// subtree.
class StageSearch {
 public:
  [[nodiscard]] static std::vector<DisplayObject*> shown(DisplayObject* within = nullptr);

  template <class T>
  [[nodiscard]] static std::vector<T*> findAll(DisplayObject* within = nullptr) {
    std::vector<T*> found;
    for (DisplayObject* object : shown(within)) {
      if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
    }
    return found;
  }

  /// These three give null when there is none.
  template <class T>
  [[nodiscard]] static T* find(DisplayObject* within = nullptr) {
    const auto found = findAll<T>(within);
    return found.empty() ? nullptr : found.back();
  }
  [[nodiscard]] static DisplayObject* findNamed(std::string_view name, DisplayObject* within = nullptr);
  /// The text field or input that shows exactly that.
  [[nodiscard]] static DisplayObject* findText(std::string_view text, DisplayObject* within = nullptr);

  /// These three throw when there is none, which ends the test with a list of the texts that do show.
  template <class T>
  [[nodiscard]] static T& get(DisplayObject* within = nullptr) {
    if (T* found = find<T>(within)) return *found;
    throwMissing(nameOf(typeid(T)));
  }
  [[nodiscard]] static DisplayObject& named(std::string_view name, DisplayObject* within = nullptr);
  [[nodiscard]] static DisplayObject& withText(std::string_view text, DisplayObject* within = nullptr);

  /// Every text that shows and is not empty.
  [[nodiscard]] static std::vector<std::string> texts(DisplayObject* within = nullptr);
  /// Whether one of those contains `part`.
  [[nodiscard]] static bool shows(std::string_view part, DisplayObject* within = nullptr);

  /// Its type and name, and those of all above it, for a failure's message.
  [[nodiscard]] static std::string describe(const DisplayObject* object);

 private:
  [[nodiscard]] static std::string nameOf(const std::type_info& type);
  [[noreturn]] static void throwMissing(const std::string& what);
};

}  // namespace purr::test
