#pragma once

#include "game/data/Kcard.h"
#include "game/messaging/CallbackDefault.h"
#include "platform/display/Container.h"

namespace purr::game {

class SpriteProgBar;

/// The start screen: the logo, over a loading bar or the Login and Register buttons, with Play between
/// them for a stored guest. It puts itself on top of the GPU stage, and stays until it is disposed.
class SpriteMain final : public Container {
 public:
  explicit SpriteMain(const Kcard& kcard) : _kcard(kcard) {}

  /// Shows the buttons or, for a guest who was restored without a session, logs in silently.
  void showButtons();
  void removeButtons();
  /// Shows a new, empty loading bar.
  void createProgBar();
  /// Moves the loading bar, if there is one.
  void update(int percent);

 private:
  void onCreate() override;
  void addBackground();
  static void showLogo(DisplayObject& logo);
  /// The guest's login failed: it stays stored unless the server refused it.
  [[nodiscard]] OnFailure onGuestFailure();
  void logInGuest();
  void offerButtons();
  /// Scaled down where it would be wider than `widthMax`.
  void addButton(const std::string& nameTexture, double ratioX, double widthMax, Callback onTriggered);
  void onLogin();
  void onRegister();

  const Kcard& _kcard;
  Weak<SpriteProgBar> _progBar;
  Weak<Container> _buttons;
};

}  // namespace purr::game
