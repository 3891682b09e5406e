#pragma once

#include "platform/display/Container.h"

namespace purr {
class AssetManager;
class TextField;
}  // namespace purr

namespace purr::game {

class ButtonF;
class SpriteButtonBank;
class Kcard;
class LayoutUI;

/// The HUD's top bar, as wide as the stage: the player's name or Register, coins, level, bank and settings.
class SpriteTopbar final : public Container {
 public:
  /// What it is given must outlive it.
  SpriteTopbar(AssetManager& assetman, const LayoutUI& layoutUI, const Kcard& kcard);

  /// Where the bar ends on the stage, not counting the arrows that hang from it.
  [[nodiscard]] double bottom() const { return y() + _bar.height * scaleY(); }
  /// Shows or removes the arrow that points a guest at Register.
  void promptRegister(bool fShow);

 private:
  /// Puts the part's left edge at that share of the bar's width, and centres it on the bar's height.
  void place(DisplayObject& part, double ratioLeft) const;

  void buildButtonRegister();
  void onRegister();
  void buildNameDisplay();
  /// Breaks a long name into two lines whose ink fits `room`, where they stand larger than one line.
  static void breakName(TextField& name, Point room);
  void buildButtonSettings();
  void buildButtonBank();
  void promptFirstBankCollect();

  AssetManager& _assetman;
  const LayoutUI& _layoutUI;
  const Kcard& _kcard;
  Rect _bar;
  Weak<ButtonF> _buttonRegister;
  Weak<SpriteButtonBank> _spriteBank;
};

}  // namespace purr::game
