#pragma once

#include <optional>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"

namespace purr::game {

struct LayoutUI;
class SpriteCoinLabel;

/// A GPU dialog: rows stacked on a panel that grows with them. Open one with `make<DlgX>(...)`: the game
/// screen keeps it, shown or not, and disposes it without `close` when the account changes.
/// Sizes and gaps are in stage units; one that is left out takes its usual value.
class Dlg : public Container {
 public:
  /// One that is not disposed on removal is a plain panel, which only its maker keeps.
  /// Throws before `setUILoader`.
  explicit Dlg(bool fClose = true, const std::optional<std::string>& title = {}, bool fDisposeOnRemove = true,
               std::optional<double> width = {});

  /// Gives all later dialogs their art.
  static void setUILoader(const AssetManager& assetman, const LayoutUI& layoutUI);
  [[nodiscard]] static bool fReady();

  /// `add<T>(...)` still makes a plain child, which is no row.
  using Container::add;
  /// Adds a row below all that is there.
  void add(const Ref<DisplayObject>& row, std::optional<double> gap = {});
  /// Makes the panel end `margin` below all that is there.
  void updateHeight(std::optional<double> margin = {});

  void addTitle(const std::string& text, std::optional<double> fontsize = {});
  TextField& addText(const std::string& text, bool fCenter = false, std::optional<double> fontsize = {},
                     std::optional<double> width = {});
  /// The same text, not added.
  [[nodiscard]] Ref<TextField> buildText(const std::string& text, bool fCenter = false,
                                         std::optional<double> fontsize = {},
                                         std::optional<double> width = {}) const;
  /// The callback's owner is this dialog.
  Button& addButton(const std::string& label, Callback callback = {}, std::optional<double> gap = {});
  /// It calls back, then closes. Enter presses it.
  void addButtonOkay(Callback callback = {});
  SpriteCoinLabel& addCoinLabel(double coin, std::optional<double> height = {},
                                std::optional<double> gap = {});
  /// Puts `image` in place of the panel.
  void addCustomBackground(const Ref<Image>& image);

  /// The rows' margin.
  [[nodiscard]] double dx() const;
  /// The width of the content.
  [[nodiscard]] double getWidthTrue() const { return _widthContent; }
  [[nodiscard]] double getHeightTrue() const { return height(); }

  /// Shows it in the middle of the stage, and hides what is on the native layer.
  virtual void showModal(bool fModal = true, bool fAnimate = true);
  void autoClose(Seconds delay);
  /// Ends the dialog, and with it every callback that it owns. Its close button is named "buttonClose".
  virtual void close();

  /// Sent by `close`, while the dialog is still there.
  Signal<> closed;

 protected:
  /// Stands in for `onCreate`: the place to add rows, start loads and show it.
  virtual void build() {}
  /// Whether it outlives the game screen.
  [[nodiscard]] virtual bool fOutlivesScreen() const { return false; }
  /// What `close` removes.
  [[nodiscard]] virtual DisplayObject& getThis() { return *this; }

 private:
  void onCreate() final;
  void makeButtonClose();

  double _widthContent;
  double _dyBorder = 0;
  bool _fDisposeOnRemove;
  Weak<Image> _imagePanel;
  Ref<Button> _buttonClose;
  Weak<Button> _buttonOkay;
  Task _autoClose;
};

}  // namespace purr::game
