#pragma once

#include <memory>

#include "platform/display/Container.h"
#include "platform/render/Texture.h"

namespace purr {
class AssetManager;
class Image;
class TextField;
}  // namespace purr

namespace purr::game {

class Kcheevo;
class SpriteCoinLabelTween;
class LayoutUI;

/// The card of one achievement. It turns gold when the goal is reached, and a touch then collects the reward.
class SpriteCheevo : public Container {
 public:
  SpriteCheevo(std::shared_ptr<Kcheevo> kcheevo, const AssetManager& assetman, const LayoutUI& layoutUI);

  /// How much of the goal is reached, from 0 to 1.
  [[nodiscard]] double getPercentAchieve() const;
  /// The card alone, without its arrow.
  [[nodiscard]] Rect localBounds() const override;

  /// A refresh has found the goal reached.
  Signal<> complete;

 private:
  void buildProgress(const Texture& textureTrough);
  void buildTexts();
  void buildReward();

  void refresh();
  void showProgress();
  void showCompleted(bool fCompleted);
  void onRewardChange();

  void slideOut();
  void collect();
  void slideBack();
  void setListTouchable(bool fTouchable);

  std::shared_ptr<Kcheevo> _kcheevo;
  Texture _textureProgress;
  Image& _imageBg;
  Ref<Image> _imageProgress;
  Ref<Image> _imageCollect;
  Ref<TextField> _textfieldGoal;
  Ref<TextField> _textfieldProgress;
  Ref<SpriteCoinLabelTween> _spriteCoinReward;

  double _xRest = 0;
  Task _slideBack;
  Task _pulse;
  Task _resumeReward;
};

}  // namespace purr::game
