#pragma once

#include <optional>

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace purr::game {

/// The coin icon, followed by an amount. It needs a current card kind.
class SpriteCoinLabel : public Container {
 public:
  /// With a `width`, the amount shrinks to fit a box that wide.
  SpriteCoinLabel(double value, double height, std::optional<double> width = {});

  [[nodiscard]] Image& imageCoin() const { return *_imageCoin; }
  [[nodiscard]] TextField& textField() const { return *_textfield; }

 protected:
  /// Keeps a label with a pivot centred on its position while its text changes.
  void recenter();

 private:
  Ref<Image> _imageCoin;
  Ref<TextField> _textfield;
};

}  // namespace purr::game
