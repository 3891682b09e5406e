/*
 * Sets the text only when something asks for it and caches the result. Bounds, ink and painting
 * all go through `block`, so they agree on the same lines until a setter drops the cache.
 */
#include "platform/display/TextField.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/SystemText.h"
#include "platform/render/Painter.h"

namespace purr {
namespace {

std::unique_ptr<TextBlock> setInLines(std::string_view text, const TextFormat& format, double wrapWidth) {
  if (const auto font = BitmapFont::find(format.font)) return font->set(text, format, wrapWidth);
  return std::make_unique<SystemText>(text, format, wrapWidth);
}

}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _box{width, height} {}

TextBlock& TextField::block() const {
  if (_block) return *_block;

  constexpr double kShrinkStep = 0.96;
  constexpr double kSmallestSize = 3;
  constexpr double kSlack = 0.01;
  const bool grows = _autoSize == AutoSize::Both;
  // Each round takes 4% off, as in 12, 11.52, 11.06, until the text fits or a size below 3 has
  // been tried.
  for (TextFormat format = _format;; format.size *= kShrinkStep) {
    _block = setInLines(_text, format, _wraps && !grows ? _box.x + kSlack : kNoWrap);
    const Point excess = _block->size() - _box;
    const bool fits = excess.x <= kSlack && excess.y <= kSlack && !_block->splitsAWord();
    // An infinite or NaN size would never fall below the smallest, so it ends the loop at once.
    if (fits || !_shrinks || grows || !std::isfinite(format.size) || format.size < kSmallestSize)
      return *_block;
  }
}

Rect TextField::localBounds() const {
  if (_autoSize == AutoSize::None) return {0, 0, _box.x, _box.y};
  const Point size = block().size();
  return {0, 0, _autoSize == AutoSize::Both ? size.x : _box.x, size.y};
}

Rect TextField::textBounds() const {
  const Point size = block().size();
  const Rect box = localBounds();
  // Centred text that is larger than its box overhangs both sides evenly: a width of 120 in 100
  // starts at -10.
  return {_format.align == Align::Center ? (box.width - size.x) / 2 : 0,
          _format.verticalAlign == VerticalAlign::Center ? (box.height - size.y) / 2 : 0, size.x, size.y};
}

Rect TextField::inkBounds() const {
  const Rect ink = block().ink();
  const Point corner = textBounds().topLeft();
  return {ink.x + corner.x, ink.y + corner.y, ink.width, ink.height};
}

void TextField::paint(Painter& painter, const Brush& brush) {
  Brush placed = brush;
  placed.transform = brush.transform * Matrix::scaling(1, textBounds().topLeft());
  block().paint(painter, placed, _format.color);
}

}  // namespace purr
