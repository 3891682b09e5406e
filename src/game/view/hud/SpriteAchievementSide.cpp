#include "game/view/hud/SpriteAchievementSide.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/GameLoader.h"
#include "game/view/SpriteCheevo.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr double kMargin = 10;
/// Beside the cards, for their arrows and their overshoot.
constexpr double kSpareWidth = 350;
constexpr double kOffstageGap = 100;

constexpr Seconds kFirstSlideDelay = 1s;
constexpr Seconds kSlideStagger = 0.2s;
/// From here on, cards start on whole seconds.
constexpr Seconds kLongDelay = 10s;
constexpr Seconds kSlideTime = 1s;
constexpr Seconds kScrollDelay = 2.3s;

/// The first card's width with `extra` added, or 0 without one.
double widthOfCard(const std::vector<Ref<SpriteCheevo>>& cards, double extra) {
  return cards.empty() ? 0 : cards.front()->width() + px(extra);
}

Seconds slideDelay(int position) {
  const Seconds delay = kFirstSlideDelay + kSlideStagger * position;
  return delay < kLongDelay ? delay : Seconds(roundHalfUp(delay.count()));
}

}  // namespace

SpriteAchievementSide::SpriteAchievementSide(const std::vector<Ref<SpriteCheevo>>& cards, double height,
                                             double gap, GameLoader& loader)
    : ScrollContainer(widthOfCard(cards, kSpareWidth), height, gap, px(kMargin)),
      _widthAchievement(widthOfCard(cards, 2 * kMargin)) {
  int position = 0;
  for (const auto& item : cards) {
    addItem(item);
    SpriteCheevo& card = *item;
    const Seconds delay = slideDelay(position++);
    card.setX(-(card.width() + px(kOffstageGap)));
    // A collected card returns to where it was touched, so it must have arrived first.
    card.setTouchable(false);
    card.animate(kSlideTime, Transition::EaseOutBack).x(px(kMargin)).delay(delay).onComplete([&card] {
      card.setTouchable(true);
    });
    loader.playSound("swish", {}, delay);
    card.complete.connect(*this,
                          [this, &card] { card.after(kScrollDelay, [this, &card] { scrollToItem(card); }); });
  }
}

}  // namespace purr::game
