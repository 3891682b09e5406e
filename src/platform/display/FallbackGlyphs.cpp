#include "platform/display/FallbackGlyphs.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <charconv>
#include <cmath>
#include <optional>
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

Handle<PangoLayout, g_object_unref> newLayout(const std::string& families, int weight, double em,
                                              bool rightToLeft) {
  const Handle<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  // The run's direction comes from the line it stands in, which the bitmap font has ordered.
  pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  Handle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
  pango_layout_set_auto_dir(layout.get(), FALSE);

  const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
  pango_font_description_set_absolute_size(font.get(), std::max(1.0, em * PANGO_SCALE));
  pango_layout_set_font_description(layout.get(), font.get());
  return layout;
}

/// Calls `visit` with each run of glyphs that one face draws, and where its baseline starts.
template <class Visit>
void forEachRun(PangoLayout* layout, const Visit& visit) {
  const Handle<PangoLayoutIter, pango_layout_iter_free> iter(pango_layout_get_iter(layout));
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get());
    if (run == nullptr) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter.get(), nullptr, &logical);
    visit(*run, Point{pango_units_to_double(logical.x),
                      pango_units_to_double(pango_layout_iter_get_baseline(iter.get()))});
  } while (pango_layout_iter_next_run(iter.get()));
}

/// Scripts with capitals and small letters, which stand beside the game's own glyphs in one look.
bool writesLikeTheSheet(const PangoLayoutRun& run) {
  const auto script = static_cast<GUnicodeScript>(run.item->analysis.script);
  return script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_CYRILLIC ||
         script == G_UNICODE_SCRIPT_GREEK;
}

/// A face's capitals and small letters together, in ems; 0 when it does not say.
double heightsOf(PangoFont* font) {
  hb_font_t* shaper = pango_font_get_hb_font(font);
  int across = 0;
  int up = 0;
  hb_font_get_scale(shaper, &across, &up);
  hb_position_t capitals = 0;
  hb_position_t small = 0;
  if (up == 0 || !hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &capitals) ||
      !hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_X_HEIGHT, &small)) {
    return 0;
  }
  return static_cast<double>(capitals + small) / up;
}

/// A face whose glyphs bring their own colours, which the text's colour must leave as they are.
bool drawsInColour(PangoFont* font) {
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
}

int weightOf(PangoFont* font) {
  const Handle<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  return pango_font_description_get_weight(description.get());
}

/// A face that draws what the game's font lacks is often larger and lighter: its letters are brought to
/// the game font's heights, and thickened by this many ems for each hundred of weight that it lacks.
constexpr double kEmboldenPerWeight = 0.028;
constexpr int kWeightStep = 100;

/// How much thicker than its face a run is drawn, in pixels, for a font of that weight and size.
double emboldening(const PangoLayoutRun& run, int weight, double em) {
  if (!writesLikeTheSheet(run)) return 0;
  const int lacking = weight - weightOf(run.item->analysis.font);
  return lacking > 0 ? kEmboldenPerWeight * em * lacking / kWeightStep : 0;
}

/// Brings the small letters and capitals of each face, thickened as above for a font of that weight and
/// size, to the heights of the layout's first.
void matchHeights(PangoLayout* layout, int weight, double em) {
  // Loaded by a list of families, a font would be the last of them.
  const Handle<PangoFontDescription, pango_font_description_free> game(
      pango_font_description_copy(pango_layout_get_font_description(layout)));
  const std::string families = pango_font_description_get_family(game.get());
  pango_font_description_set_family(game.get(), families.substr(0, families.find(',')).c_str());
  const Handle<PangoFont, g_object_unref> gameFont(
      pango_context_load_font(pango_layout_get_context(layout), game.get()));
  const double gameHeights = gameFont ? heightsOf(gameFont.get()) : 0;
  if (gameHeights <= 0) return;
  const Handle<PangoAttrList, pango_attr_list_unref> scales(pango_attr_list_new());
  forEachRun(layout, [&](const PangoLayoutRun& run, Point) {
    const double heights = heightsOf(run.item->analysis.font);
    if (!writesLikeTheSheet(run) || heights <= 0) return;
    // Thickening raises both heights at the top and the bottom.
    const double thickening = 4 * emboldening(run, weight, em) / em;
    PangoAttribute* scale = pango_attr_scale_new(std::max(0.5, (gameHeights - thickening) / heights));
    scale->start_index = run.item->offset;
    scale->end_index = run.item->offset + run.item->length;
    pango_attr_list_insert(scales.get(), scale);
  });
  pango_layout_set_attributes(layout, scales.get());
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

FallbackGlyphs::Piece FallbackGlyphs::draw(std::u32string_view run, bool rightToLeft) const {
  const auto layout = newLayout(_families, _weight, _em, rightToLeft);
  const std::string text = encodeUtf8(run);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
    logLine("No installed font draws all of: " + text);
  matchHeights(layout.get(), _weight, _em);
  double boldest = 0;
  forEachRun(layout.get(), [&](const PangoLayoutRun& piece, Point) {
    boldest = std::max(boldest, emboldening(piece, _weight, _em));
  });

  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
  const double reach = _outline + boldest + kMargin;
  const Rect box{std::floor(pango_units_to_double(ink.x) - reach),
                 std::floor(pango_units_to_double(ink.y) - reach), 0, 0};
  const int width = toInt(std::ceil(pango_units_to_double(ink.x + ink.width) + reach) - box.x);
  const int height = toInt(std::ceil(pango_units_to_double(ink.y + ink.height) + reach) - box.y);
  if (ink.width <= 0 || ink.height <= 0) return {{}, {}, {}, pango_units_to_double(logical.width)};

  bool anyColors = false;
  forEachRun(layout.get(), [&](const PangoLayoutRun& piece, Point) {
    anyColors = anyColors || drawsInColour(piece.item->analysis.font);
  });
  const Canvas canvas(width, height);
  const std::optional<Canvas> colors =
      anyColors ? std::optional<Canvas>(std::in_place, width, height) : std::nullopt;
  cairo_t* cairo = canvas.cairo();
  cairo_translate(cairo, -box.x, -box.y);
  if (colors) cairo_translate(colors->cairo(), -box.x, -box.y);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  // The outline first, then a lighter face's thickening in the fill's colour; the fill hides their inner
  // halves.
  const auto strokeRuns = [&](Color color, double extra) {
    cairo_set_source_rgb(cairo, redOf(color) / kFull, greenOf(color) / kFull, blueOf(color) / kFull);
    forEachRun(layout.get(), [&](const PangoLayoutRun& piece, Point origin) {
      const double thickening = emboldening(piece, _weight, _em);
      if (thickening + extra <= 0) return;
      cairo_move_to(cairo, origin.x, origin.y);
      pango_cairo_glyph_string_path(cairo, piece.item->analysis.font, piece.glyphs);
      cairo_set_line_width(cairo, 2 * (thickening + extra));
      cairo_stroke(cairo);
    });
  };
  strokeRuns(_outlineColor, _outline);
  strokeRuns(kWhite, 0);
  // Showing rather than filling the glyphs keeps a colour font's colours, on a texture that is not tinted.
  cairo_set_source_rgb(cairo, 1, 1, 1);
  forEachRun(layout.get(), [&](const PangoLayoutRun& piece, Point origin) {
    cairo_t* target = colors && drawsInColour(piece.item->analysis.font) ? colors->cairo() : cairo;
    cairo_move_to(target, origin.x, origin.y);
    pango_cairo_show_glyph_string(target, piece.item->analysis.font, piece.glyphs);
  });

  return {Texture::fromBitmap(canvas.bitmap(), /*mipmaps=*/true),
          colors ? Texture::fromBitmap(colors->bitmap(), /*mipmaps=*/true) : Texture{},
          {box.x, box.y - baseline + _base},
          pango_units_to_double(logical.width)};
}

}  // namespace purr
