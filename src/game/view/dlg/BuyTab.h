#pragma once

#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace purr::game {

/// One tab of a tabbed dialog, and the page that it shows. Make one with `make<BuyTab>(...)`.
class BuyTab : public Owner {
 public:
  BuyTab(const AssetManager& assetman, std::string stName, DisplayObject& spriteShow);

  [[nodiscard]] const std::string& stName() const { return _stName; }
  [[nodiscard]] DisplayObject& spriteShow() const { return *_spriteShow; }

  /// The tab's face, named like the tab. Call it once.
  [[nodiscard]] Ref<Container> buildSpriteTab(bool fOn);
  [[nodiscard]] double getWidth() const { return _image->width(); }
  void turnOn() { turn(true); }
  void turnOff() { turn(false); }

  /// The player tapped it.
  Signal<> select;

 private:
  void turn(bool fOn);

  std::string _stName;
  Ref<DisplayObject> _spriteShow;
  Texture _textureOn;
  Texture _textureOff;
  Ref<Image> _image = make<Image>();
};

}  // namespace purr::game
