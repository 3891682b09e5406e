#pragma once

#include <memory>
#include <string_view>

#include "platform/display/TextBlock.h"
#include "platform/display/TextFormat.h"
#include "platform/render/Texture.h"

using PangoLayout = struct _PangoLayout;

namespace purr {

/// UTF-8 text in a font of the system, drawn sharp at whatever scale it is shown.
class SystemText final : public TextBlock {
 public:
  SystemText(std::string_view text, const TextFormat& format, double wrapWidth = kNoWrap);

  [[nodiscard]] Point size() const override { return {_extent.width, _extent.height}; }
  [[nodiscard]] Rect ink() const override { return _ink; }
  void paint(Painter& painter, const Brush& brush, Color color) override;

  /// Of a single line: where a caret before that byte stands, and the byte nearest to a position.
  [[nodiscard]] double caretX(std::size_t byte) const;
  [[nodiscard]] std::size_t byteAt(double x) const;

 private:
  std::unique_ptr<PangoLayout, void (*)(void*)> _layout;
  Rect _extent;
  Rect _ink;
  Texture _texture;
  double _textureScale = 0;
  Color _textureColor = kWhite;
};

}  // namespace purr
