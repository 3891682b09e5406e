#pragma once

#include "platform/display/Container.h"

namespace purr {
class AssetManager;
class Image;
class TextField;
}  // namespace purr

namespace purr::game {

class LayoutUI;

/// The HUD's level star and progress bar. It announces every rise of the level with a `DlgLevelup`.
class SpriteLevel : public Container {
 public:
  static constexpr Seconds secondTween = 0.5s;

  SpriteLevel(const AssetManager& assetman, const LayoutUI& layoutUI);

 private:
  void onLevelChange();
  void showNumber();
  void fillBar(double percent);

  void startLevelup();
  void openDialog();
  void onDialogClosed();
  [[nodiscard]] bool fDialogDue() const { return _levelReached > _levelShown; }

  Image& _imageBg;
  Image& _imageProgress;
  Image& _imageStar;
  TextField& _textfieldLevel;
  /// The highest level that needs no further dialog.
  int _levelShown;
  /// The highest level heard of: answers may arrive out of order.
  int _levelReached;
  Task _idTween;
};

}  // namespace purr::game
