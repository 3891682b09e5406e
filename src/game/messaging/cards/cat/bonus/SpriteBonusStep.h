#pragma once

#include <optional>
#include <vector>

#include "game/card/cat/KbackgroundCat.h"
#include "platform/display/Container.h"

namespace purr::game {

class GameLoaderCat;
class ScratchImage;

/// The choices of one step of the bonus game: a ring of covers, and what turns up under them.
class SpriteBonusStep final : public Container {
 public:
  /// The covers burst from `center` and settle round it. They hear no touches yet.
  SpriteBonusStep(GameLoaderCat& loader, KbackgroundCat kbackground, int iStep, int cChoice, Point center);

  /// Lets the player pick one cover, by the touches on `parentTouch`, as each of them lands.
  void offer(Container& parentTouch);
  /// Picks that cover and sweeps it, as the player once did.
  void replayPick(int iChoice);

  /// Puts a planet or an amount under the picked cover. Take it off to keep it beyond this step.
  DisplayObject& showPrize(double won);
  /// Sweeps the other covers together, over the values of all choices.
  void revealOthers(const std::vector<double>& rgwon);

  /// The player has begun to scratch that cover; once.
  Signal<int> select;
  /// And has finished it.
  Signal<> complete;

 private:
  struct Choice {
    ScratchImage* cover = nullptr;
    /// Its middle once it has landed.
    Point center;
    bool fLanded = false;
  };

  void onCreate() override;
  void throwCover(int iChoice, Point center);
  void onLanded(int iChoice);
  void onSelect(int iChoice);
  void lock(ScratchImage& cover);
  DisplayObject& showValue(const Choice& choice, double won);
  [[nodiscard]] Ref<DisplayObject> makePlanet(const ScratchImage& cover) const;

  GameLoaderCat& _loader;
  KbackgroundCat _kbackground;
  int _iStep;
  Point _center;
  std::vector<Choice> _rgchoice;
  bool _fOffered = false;
  std::optional<int> _iChosen;
};

}  // namespace purr::game
