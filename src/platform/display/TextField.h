#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextBlock.h"
#include "platform/display/TextFormat.h"

namespace purr {

/// Which sides of a text field's box follow its text.
enum class AutoSize { None, Vertical, Both };

/// UTF-8 text in a box; the box is its bounds. By default the box is fixed and the text wraps.
class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text, TextFormat format);

  [[nodiscard]] const std::string& text() const { return _text; }
  void setText(const std::string& text) { reflow(_text, text); }
  [[nodiscard]] const TextFormat& format() const { return _format; }
  void setFormat(const TextFormat& format) { reflow(_format, format); }

  /// Resizes the box without scaling the text.
  void setBoxSize(double width, double height) { reflow(_box, {width, height}); }
  /// `Both` never wraps.
  void setAutoSize(AutoSize autoSize) { reflow(_autoSize, autoSize); }
  void setWordWrap(bool wrap) { reflow(_wraps, wrap); }
  /// Shrinks the text until it fits the box as given, unless the auto-size is `Both`.
  void setAutoScale(bool shrink) { reflow(_shrinks, shrink); }

  /// Where the text itself lies, in the field's own units.
  [[nodiscard]] Rect textBounds() const;
  [[nodiscard]] Rect localBounds() const override;
  /// Where its glyphs draw, marks and outlines included, in the field's own units; they may reach beyond
  /// its bounds.
  [[nodiscard]] Rect inkBounds() const;

 protected:
  void paint(Painter& painter, const Brush& brush) override;

 private:
  template <class T>
  void reflow(T& field, const std::type_identity_t<T>& value) {
    if (field != value) _block.reset();
    change(field, value);
  }

  [[nodiscard]] TextBlock& block() const;

  std::string _text;
  TextFormat _format;
  Point _box;
  AutoSize _autoSize = AutoSize::None;
  bool _wraps = true;
  bool _shrinks = false;
  mutable std::unique_ptr<TextBlock> _block;
};

}  // namespace purr
