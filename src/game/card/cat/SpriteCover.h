#pragma once

#include "game/card/cat/KbackgroundCat.h"
#include "game/card/cat/Kcat.h"
#include "game/scratch/ScratchImage.h"
#include "platform/audio/Sound.h"
#include "platform/display/MovieClip.h"

namespace purr::game {

class GameLoaderCat;
class SpriteCoinLabelTween;

/// One space of a card: a cover, and the cat under it. It hears the touches on its parent.
class SpriteCover : public Container {
 public:
  /// What a space holds. The callbacks go to the card, which outlives it.
  struct Slot {
    Kcat kcat = Kcat::Empty;
    double price = 0;
    /// 0 is the middle.
    int iPosition = 0;
    /// Called in place of `complete` when Galactic Cat is uncovered.
    std::function<void(SpriteCover&)> functionBonusFound;
    /// How many spaces of that cat the player has begun to scratch.
    std::function<int(Kcat)> functionCkcatStarted;
  };

  SpriteCover(GameLoaderCat& loader, Slot slot, KbackgroundCat kbackground);

  [[nodiscard]] Kcat getKcat() const { return _slot.kcat; }
  [[nodiscard]] int iPosition() const { return _slot.iPosition; }
  [[nodiscard]] bool fMiddle() const { return _slot.iPosition == 0; }
  /// What its place on the card multiplies its pay by.
  [[nodiscard]] int multiplier() const;
  [[nodiscard]] double getCoinWon() const;

  [[nodiscard]] ScratchImage& scratchImage() const { return *_scratchImage; }
  /// Null in an empty space.
  [[nodiscard]] MovieClip* getMcCat() const { return _mcCat.get(); }
  [[nodiscard]] bool fStarted() const { return _scratchImage->fStarted(); }
  [[nodiscard]] bool fFinished() const { return _scratchImage->fCompleted(); }
  void removeTouchListener() const { _scratchImage->removeTouchListener(); }
  void addTouchListener() const { _scratchImage->addTouchListener(); }

  /// Where it lies in its parent, leaving out the cat's wide frames, the dust and the arrow.
  [[nodiscard]] Rect area() const { return transform().map(_area); }

  /// Its reward is known.
  Signal<double> complete;
  /// For the card: the label under it, and whether that has been tripled.
  Weak<SpriteCoinLabelTween> spriteReward;
  bool fMultiplied = false;

 protected:
  /// Adds the cover and whatever else makes up its `area`.
  virtual void build(GameLoaderCat& loader);
  /// Scales and places the cat, which is under the cover.
  virtual void placeCat(MovieClip& mcCat) const;

  void addCover(GameLoaderCat& loader, const AttrbScratchImage& attrb);

 private:
  void onCreate() final;
  void addCat();
  void showPrompt();
  void onComplete();

  GameLoaderCat& _loader;
  Slot _slot;
  KbackgroundCat _kbackground;
  Rect _area;
  Ref<ScratchImage> _scratchImage;
  Ref<MovieClip> _mcCat;
  Sound _soundVoice;
};

}  // namespace purr::game
