/*
 * Pays out a card's spaces on screen in timed steps. A report pops up the space's label after half
 * a second and feeds both it and the shared total, while a parallel check gathers the finished
 * spaces of the same cat. When enough match, each one not yet tripled gets a "3x" and raises its
 * label and the total. `SpriteCover` carries the state the steps share: `spriteReward` tells the
 * triple that a label exists, and `fMultiplied` keeps a space from being tripled twice.
 */
#include "game/card/cat/SpriteRewardsCat.h"

#include "game/card/cat/ConstCat.h"
#include "game/card/cat/SpriteCover.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/Palette.h"
#include "game/view/SpriteCoinLabelTween.h"

namespace purr::game {
namespace {

constexpr double kHeightReward = 100;
constexpr double kHeightTotal = 120;
/// From the card's bottom edge up to the middle of the total.
constexpr double kRiseTotal = 100;

constexpr double kFactorTriple = 3;
constexpr double kFontSizeTriple = 130;
constexpr double kRiseTriple = 150;
constexpr Seconds kTimePerTriple = 1s;
constexpr int kSoundHighest = 2;

}  // namespace

SpriteRewardsCat::SpriteRewardsCat(GameLoader& loader, const Rect& rectCard,
                                   std::vector<SpriteCover*> rgspriteCover)
    : _loader(loader), _rectCard(rectCard), _rgspriteCover(std::move(rgspriteCover)) {}

void SpriteRewardsCat::report(SpriteCover& space, double coin) {
  if (space.getKcat() == Kcat::Empty) return;
  after(0.5s, [this, &space, coin] { addLabelReward(space, coin); });
  checkTripleBonus(space);
}

void SpriteRewardsCat::addLabelReward(SpriteCover& space, double coin) {
  const Rect area = space.area();
  auto& label = popUpLabel("reward" + std::to_string(space.iPosition()), px(kHeightReward),
                           {area.center().x, area.bottom()});
  space.spriteReward = label;
  // Made with the first reward, in the same call that sets `spriteReward`, so a step that finds a
  // space's label can rely on the total too.
  if (!_spriteCoinLabelTotal) {
    _spriteCoinLabelTotal = refTo(
        popUpLabel("total", px(kHeightTotal), {_rectCard.center().x, _rectCard.bottom() - px(kRiseTotal)}));
  }

  after(0.3s, [&label, coin] { label.update(coin); });
  after(0.4s, [this, coin] { _spriteCoinLabelTotal->update(coin, /*fAccumulative=*/true); });
}

SpriteCoinLabelTween& SpriteRewardsCat::popUpLabel(std::string name, double height, Point center) {
  auto& label = add<SpriteCoinLabelTween>(0, height);
  label.setName(std::move(name));
  label.setPosition(center);
  DisplayH::bounceUp(label);
  return label;
}

void SpriteRewardsCat::checkTripleBonus(const SpriteCover& space) {
  std::vector<SpriteCover*> rgspriteMatch;
  for (SpriteCover* other : _rgspriteCover) {
    if (other->getKcat() == space.getKcat() && other->fFinished()) rgspriteMatch.push_back(other);
  }
  if (std::ssize(rgspriteMatch) < ConstCat::inst().multiplierMatch) return;

  // Covers the pause before the triples start; each of them then announces its own time.
  busy.emit(1s);
  after(1s, [this, rgspriteMatch] { tripleAll(rgspriteMatch); });
}

void SpriteRewardsCat::tripleAll(const std::vector<SpriteCover*>& rgspriteMatch) {
  // With a match count of 3, three matches start after 0, 1 and 2 s with sounds 0, 1 and 2. A
  // fourth that finishes later is the only one left unmarked, so it starts at once, with the
  // highest sound.
  const bool fSurplus = std::ssize(rgspriteMatch) > ConstCat::inst().multiplierMatch;
  int cTripled = 0;
  for (SpriteCover* space : rgspriteMatch) {
    if (space->fMultiplied) continue;
    // Marked now, so that a later pass leaves it alone while it waits for its label.
    space->fMultiplied = true;
    add3xMultiplier(*space, cTripled * kTimePerTriple, fSurplus ? kSoundHighest : cTripled);
    ++cTripled;
  }
}

void SpriteRewardsCat::add3xMultiplier(SpriteCover& space, Seconds delay, int iSound) {
  // The wait may last a whole bonus game, which needs the touches: the card is busy only afterwards.
  if (!space.spriteReward) {
    // Asks again until `addLabelReward` has run for this space; `delay` counts from then.
    after(0.3s, [this, &space, delay, iSound] { add3xMultiplier(space, delay, iSound); });
    return;
  }
  busy.emit(delay + kTimePerTriple);
  SpriteCoinLabelTween& label = *space.spriteReward;

  auto& text =
      addChild(DisplayH::makeTextFieldSmall("3x", px(kFontSizeTriple), Kfont::PrimaryGame(), kColorTriple));
  text.centerPivot();
  text.setPosition(label.x(), label.y() - px(kRiseTriple));
  text.setScale(0);
  text.animate(0.3s, Transition::EaseOutBack).scale(1).delay(delay);
  after(delay, [this, iSound] { _loader.playSound("tennisswish" + std::to_string(iSound)); });

  // Label and total receive the reward 0.3 and 0.4 s after the label appears, so both hold it by
  // now. The total has it once and gains it twice more: a reward of 50 adds 100, and the label
  // becomes 150. The label's value is read before `multiply` is applied to it.
  after(delay + 0.5s, [this, &label] {
    _spriteCoinLabelTotal->update(label.getValue() * (kFactorTriple - 1), /*fAccumulative=*/true);
    label.multiply(kFactorTriple);
  });
}

}  // namespace purr::game
