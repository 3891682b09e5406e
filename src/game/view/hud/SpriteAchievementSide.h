#pragma once

#include <vector>

#include "platform/ui/ScrollContainer.h"

namespace purr::game {

class GameLoader;
class SpriteCheevo;

/// The HUD's scrolling column of achievement cards. They slide in one after another, and a card whose goal
/// is reached is brought to the top.
class SpriteAchievementSide final : public ScrollContainer {
 public:
  SpriteAchievementSide(const std::vector<Ref<SpriteCheevo>>& cards, double height, double gap,
                        GameLoader& loader);

  /// How much room the cards take in its parent; 0 when there are none.
  [[nodiscard]] double widthAchievement() const { return _widthAchievement * scaleX(); }

 private:
  double _widthAchievement;
};

}  // namespace purr::game
