#include "platform/display/FallbackGlyphs.h"

#include <pango/pangocairo.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Unicode.h"
#include "platform/core/XmlNumber.h"
#include "platform/render/Canvas.h"

namespace purr {
namespace {

/// Clear pixels round the piece, as round each glyph of the sheet.
constexpr int kMargin = 2;
constexpr double kFull = 255;

Handle<PangoLayout, g_object_unref> newLayout(const std::string& families, int weight, double em) {
  const Handle<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  Handle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));

  const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
  pango_font_description_set_absolute_size(font.get(), std::max(1.0, em * PANGO_SCALE));
  pango_layout_set_font_description(layout.get(), font.get());
  return layout;
}

}  // namespace

FallbackGlyphs::FallbackGlyphs(const pugi::xml_node& description, double base)
    : _families(description.attribute("families").as_string()),
      _weight(description.attribute("weight").as_int(PANGO_WEIGHT_NORMAL)),
      _em(finiteAttribute(description, "em")),
      _outline(finiteAttribute(description, "outline")),
      _outlineColor(kBlack),
      _base(base) {
  const std::string_view color = description.attribute("outlineColor").as_string();
  const auto [end, error] = std::from_chars(color.data(), color.data() + color.size(), _outlineColor, 16);
  if (error != std::errc{} || end != color.data() + color.size() || _outlineColor > kWhite) {
    throw std::runtime_error("a font's fallback has no outline colour");
  }
  if (!(_em > 0 && _outline >= 0)) throw std::runtime_error("a font's fallback has no size");
}

FallbackGlyphs::Piece FallbackGlyphs::draw(std::u32string_view run) const {
  const auto layout = newLayout(_families, _weight, _em);
  const std::string text = encodeUtf8(run);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
    logLine("No installed font draws all of: " + text);

  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
  const double reach = _outline + kMargin;
  const Rect box{std::floor(pango_units_to_double(ink.x) - reach),
                 std::floor(pango_units_to_double(ink.y) - reach), 0, 0};
  const int width = toInt(std::ceil(pango_units_to_double(ink.x + ink.width) + reach) - box.x);
  const int height = toInt(std::ceil(pango_units_to_double(ink.y + ink.height) + reach) - box.y);
  if (ink.width <= 0 || ink.height <= 0) return {{}, {}, pango_units_to_double(logical.width)};

  const Canvas canvas(width, height);
  cairo_t* cairo = canvas.cairo();
  cairo_translate(cairo, -box.x, -box.y);
  pango_cairo_layout_path(cairo, layout.get());
  cairo_set_source_rgb(cairo, redOf(_outlineColor) / kFull, greenOf(_outlineColor) / kFull,
                       blueOf(_outlineColor) / kFull);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cairo, 2 * _outline);  // the fill hides the inner half
  cairo_stroke(cairo);
  // Showing rather than filling the path keeps the colours of a colour font's glyphs, such as emoji.
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_move_to(cairo, 0, 0);
  pango_cairo_show_layout(cairo, layout.get());

  return {Texture::fromBitmap(canvas.bitmap(), /*mipmaps=*/true),
          {box.x, box.y - baseline + _base},
          pango_units_to_double(logical.width)};
}

}  // namespace purr
