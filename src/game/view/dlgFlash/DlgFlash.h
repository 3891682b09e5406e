#pragma once

#include <string>

#include "game/helpers/Kfont.h"
#include "platform/display/TextField.h"
#include "platform/native/Shape.h"
#include "platform/native/SimpleButton.h"

namespace purr::game {

/// A small modal dialog on the native layer, which needs no loaded art. It is laid out top to bottom in its
/// own units, and scaled as a whole. A button disposes the dialog and then calls back.
class DlgFlash : public Container {
 public:
  static constexpr double kFontSize = 48;
  static constexpr double kButtonWidth = 200;
  static constexpr double dxPad = 20;

  /// Sets the font, the layout width and the width on the stage of all later dialogs.
  static void setupAttributes(const Kfont& kfont, double width, double widthTarget);

  [[nodiscard]] static Ref<TextField> buildLabel(const std::string& st, Align align = Align::Left,
                                                 double fontsize = kFontSize, bool fWordWrap = false);
  /// Green to accept, or red to refuse; named by its title.
  [[nodiscard]] static Ref<SimpleButton> buildButton(const std::string& title, bool fPositive = true,
                                                     double width = kButtonWidth);

  void addText(const std::string& st, double fontsize = kFontSize);
  /// One line on the top edge; or, wrapped, as many lines as it takes beside the close button's corner.
  void addTitle(const std::string& st, double fontsize = kFontSize, bool fWordWrap = false);
  void addButtonOkay(const Lifetime& owner = {}, Callback onClick = {});
  void addButtonClose(const Lifetime& owner = {}, Callback onClick = {});
  /// Fits the panel round the content.
  void redrawBack();
  /// Shows it in the middle of the native stage, which keeps it from then on. Enter presses its Okay, and
  /// Escape its X.
  void addToStage();

 protected:
  [[nodiscard]] static TextFormat textFormat(double fontsize);
  [[nodiscard]] static double widthLayout();
  /// Adds a button that closes the dialog, by the middle of its top edge.
  void addButton(const Ref<SimpleButton>& button, Point top, const Lifetime& owner, Callback onClick);

 private:
  Shape& _back = add<Shape>();
  Weak<SimpleButton> _buttonOkay;
  Weak<SimpleButton> _buttonClose;
};

}  // namespace purr::game
