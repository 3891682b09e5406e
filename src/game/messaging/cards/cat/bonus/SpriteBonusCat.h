#pragma once

#include <optional>
#include <vector>

#include "game/card/cat/KbackgroundCat.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace purr::game {

struct BonusCat;
class CardCat;
class GameLoaderCat;
class RotatorDobs;
class SpriteBonusStep;

/// The bonus game of one space: each planet picked leads to another step, and coins end it.
/// What the card has recorded of it plays by itself first. It shares its origin with the card's front.
class SpriteBonusCat final : public Container {
 public:
  /// Starts the game. It borrows the card's overlay, and takes it off again before `complete`.
  SpriteBonusCat(const CardCat& card, Image& imageOverlay, GameLoaderCat& loader, int iPosition,
                 KbackgroundCat kbackground);

  /// The ring of the planets found, which may outlive this view.
  [[nodiscard]] const Ref<RotatorDobs>& getRotator() const { return _rotator; }
  /// Throws until the game has come to an amount.
  [[nodiscard]] double getCoinWon() const;

  /// The game is over; once.
  Signal<> complete;

 private:
  /// What lay under a step's picked cover, and under all of them.
  struct Outcome {
    double won = 0;
    std::vector<double> rgwon;
  };

  void onCreate() override;
  void buildScene();
  SpriteBonusStep& layOutChoices(int cChoice);

  void askForChoices();
  void offerChoices(int cChoice);
  void sendPick(int iChoice);
  void onPickScratched();
  void finishLiveStep();

  void buildReplayTexts();
  void replayStep();
  void finishReplayedStep();

  void showPrize(Outcome outcome);
  void presentPrize();
  void end(double coinWon);

  Image& _imageOverlay;
  Rect _area;
  GameLoaderCat& _loader;
  KbackgroundCat _kbackground;
  const BonusCat* _bonusCat;
  int _iPosition;
  int _iStepCurrent = 0;
  Ref<RotatorDobs> _rotator;
  std::optional<double> _coinWon;

  Weak<SpriteBonusStep> _spriteStep;
  Outcome _outcome;
  /// The last live pick leads to another step.
  bool _fContinue = false;
  /// The picked cover's prize, from the answer until it is presented.
  Weak<DisplayObject> _dobChosen;
  Weak<Container> _spriteReplayTexts;
};

}  // namespace purr::game
