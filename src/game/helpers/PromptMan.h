#pragma once

#include <vector>

#include "platform/display/Container.h"

namespace purr::game {

/// Bouncing arrows that show the player what to touch next.
class PromptMan {
 public:
  /// The side of the target on which its arrow stands.
  enum class Side { Top, Right, Left, Bottom };

  static constexpr const char* kNameArrow = "arrow_prompt";

  [[nodiscard]] static PromptMan& inst();

  /// Adds an arrow to `target`, unless it has or once had one, or a tournament is on.
  void showPrompt(Container& target, Side side = Side::Top, double scale = 1, double dx = 0,
                  double dy = 0) const;
  /// Fades the arrow out for good.
  void removePrompt(Container& target);

 private:
  [[nodiscard]] bool fDismissed(const Container& target) const;

  std::vector<Weak<Container>> _rgdobDismissed;
};

}  // namespace purr::game
