#pragma once

#include <string>

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"

namespace purr::game {

/// What the generic screens need of a card kind's look. A kind's subclass only assigns other values, so
/// layouts are passed by value. Lengths are already divided by the asset scale.
class LayoutUI {
 public:
  LayoutUI();

  std::string nameTextureButtonClose = "buttonClose";
  std::string nameTextureButtonPositive = "buttonPositive";
  std::string nameTextureButtonNegative = "buttonNegative";
  std::string nameTextureBgAchievement = "bgAchievement";
  std::string nameTextureBgAchieveProg = "bgProgAchievement";
  std::string nameTextureAchieveProg = "barProgAchievement";
  std::string nameTextureButtonCollect = "buttonCollect";
  std::string nameTextureBgLevel = "bgLevel";
  std::string nameTextureBgLevelOverlay = "levelstar";
  std::string nameTextureLevelbar = "barLevel";
  std::string nameTextureTopbar = "topbar";
  std::string nameTextureBgGame = "bgGame";
  std::string nameTextureButtonLeaderboard = "crown";
  std::string nameTextureButtonSettings = "buttonSettings";
  std::string nameTextureBgCoin = "bgCoin";
  std::string nameTextureButtonPlus = "buttonPlus";
  std::string nameTextureButtonPerson = "buttonPerson";
  std::string nameTextureBgName = "bgName";
  std::string nameTextureButtonUp = "buttonUp";
  std::string nameTextureButtonDown = "buttonDown";
  std::string nameTextureBgPriceSelectorLeft = "coin_slot_left";
  std::string nameTextureBgPriceSelectorMid = "coin_slot_mid";
  std::string nameTextureBgPriceSelectorRight = "coin_slot_right";
  std::string nameTextureIconCoin = "iconCoin";
  std::string nameTextureDlg = "bgDlg";
  std::string nameTextureButtonHome = "buttonHome";
  std::string nameTextureIconCoinSmall = "iconCoinSmall";

  /// The gap between the HUD's achievement cards.
  double paddingAchieve;
  /// The margin round the HUD's card area.
  double paddingCard = 0;
  std::string fontNameMain = "Myriad";
  Color colorFontMain = kWhite;
  /// The part of the dialog background that stretches.
  Rect rectDlgScale9;
  /// The part of the dialog background that holds content.
  Rect rectDlgEmpty;
  /// Empty names no track.
  std::string musicMain;
  /// The UI atlas lies in the folder "ui" followed by this.
  std::string versionUI;
};

}  // namespace purr::game
