/*
 * Sets the text with Pango once, in the constructor, and keeps that layout for measuring, drawing
 * and caret lookups. Positions given out count from the corner of `_extent`, which is subtracted
 * on the way out and added back on the way in. Painting draws the layout through Cairo into a
 * texture, which is kept until the scale or the colour changes.
 */
#include "platform/display/SystemText.h"

#include <pango/pangocairo.h>

#include "platform/core/Handle.h"
#include "platform/core/Numbers.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelGrid.h"

namespace purr {
namespace {

/// Room round the text for glyphs that overhang it, in pixels.
constexpr int kMargin = 4;
constexpr double kFull = 255;

int toPango(double length) {
  return toInt(length * PANGO_SCALE);
}

/// A layout that measures the same at every scale.
PangoLayout* newLayout() {
  const Handle<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  // Hinting fits glyphs and advances to whole pixels, so widths would jump with the scale; without
  // it one layout serves them all.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  return pango_layout_new(context.get());
}

}  // namespace

SystemText::SystemText(std::string_view text, const TextFormat& format, double wrapWidth)
    : _layout(newLayout(), g_object_unref) {
  const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), format.font.c_str());
  // Pango counts in 1024ths of a unit, so size 12 becomes 12288; the floor of 1 keeps the size
  // positive.
  pango_font_description_set_absolute_size(font.get(), std::max(1, toPango(format.size)));
  pango_layout_set_font_description(_layout.get(), font.get());
  pango_layout_set_alignment(_layout.get(),
                             format.align == Align::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
  pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
  // To Pango a negative width means no wrapping, hence the floor of 0.
  if (wrapWidth != kNoWrap) pango_layout_set_width(_layout.get(), std::max(0, toPango(wrapWidth)));

  // Pango needs valid UTF-8. Bad bytes are replaced here, so byte offsets count in this copy.
  const Handle<char, g_free> valid(
      g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())));
  pango_layout_set_text(_layout.get(), valid.get(), -1);

  PangoRectangle ink;
  PangoRectangle extent;
  pango_layout_get_extents(_layout.get(), &ink, &extent);
  _extent = {pango_units_to_double(extent.x), pango_units_to_double(extent.y),
             pango_units_to_double(extent.width), pango_units_to_double(extent.height)};
  _ink = {pango_units_to_double(ink.x) - _extent.x, pango_units_to_double(ink.y) - _extent.y,
          pango_units_to_double(ink.width), pango_units_to_double(ink.height)};
}

void SystemText::paint(Painter& painter, const Brush& brush, Color color) {
  const double scale = PixelGrid::of(brush, _extent).scale;
  // Written as a negation so that a NaN scale is turned away too.
  if (_extent.empty() || !(scale > 0)) return;

  // Drawn in its colour rather than tinted white, so that colour glyphs keep theirs.
  if (scale != _textureScale || color != _textureColor) {
    // At scale 2, a text of 50 by 10 gets 108 by 28 pixels: 100 by 20, plus 4 on each side.
    const Canvas canvas(toInt(_extent.width * scale) + 2 * kMargin,
                        toInt(_extent.height * scale) + 2 * kMargin);
    cairo_translate(canvas.cairo(), kMargin, kMargin);
    cairo_scale(canvas.cairo(), scale, scale);
    cairo_translate(canvas.cairo(), -_extent.x, -_extent.y);
    cairo_set_source_rgb(canvas.cairo(), redOf(color) / kFull, greenOf(color) / kFull, blueOf(color) / kFull);
    pango_cairo_show_layout(canvas.cairo(), _layout.get());
    _texture = Texture::fromBitmap(canvas.bitmap());
    _textureScale = scale;
    _textureColor = color;
  }

  // The margin is fixed in pixels, so 4 of them at scale 2 are 2 units of the text.
  const double margin = kMargin / scale;
  painter.draw(PixelGrid::snapped(brush), _texture,
               {-margin, -margin, _texture.width() / scale, _texture.height() / scale});
}

double SystemText::caretX(std::size_t byte) const {
  PangoRectangle caret;
  pango_layout_get_cursor_pos(_layout.get(), static_cast<int>(byte), &caret, nullptr);
  return pango_units_to_double(caret.x) - _extent.x;
}

std::size_t SystemText::byteAt(double x) const {
  int byte = 0;
  int charactersAfter = 0;
  // Pango gives the start of the character hit, and how many characters to step over when the
  // position is in its trailing half.
  pango_layout_xy_to_index(_layout.get(), toPango(x + _extent.x), 0, &byte, &charactersAfter);
  const char* text = pango_layout_get_text(_layout.get());
  return g_utf8_offset_to_pointer(text + byte, charactersAfter) - text;
}

}  // namespace purr
