#pragma once

#include <vector>

#include "game/scratch/ScratchImage.h"
#include "platform/display/Pressable.h"

namespace purr::test {

/// What the screen offers to a finger just now.
class Offers {
 public:
  /// The dialog or form in front of all else, or null.
  [[nodiscard]] static DisplayObject* dialog();
  /// The buttons that are enabled and not covered.
  [[nodiscard]] static std::vector<Pressable*> buttons();
  /// The topmost of them that has this name or reads this text, or null.
  [[nodiscard]] static Pressable* button(std::string_view label);
  /// The covers that wait to be scratched.
  [[nodiscard]] static std::vector<game::ScratchImage*> covers();
};

}  // namespace purr::test
