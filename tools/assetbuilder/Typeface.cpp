/*
 * Measures and outlines characters of one font family through a single Pango layout. Every query
 * first passes its text to layOut, which swaps in the substitutes and overwrites the layout's
 * previous text, and then reads the result back. Because they share that layout, even the queries
 * change state, and none of them is const.
 */
#include "assetbuilder/Typeface.h"

#include <array>
#include <stdexcept>

namespace purr::tools {
namespace {

/// Text is laid out this large, so that rounding to pixels loses nothing.
constexpr double kEmPixels = 1000;
// Pango's integer units in one em: 1000 * 1024 = 1,024,000, so a measured width of 512,000 comes
// out as 0.5 em.
constexpr double kEmUnits = kEmPixels * PANGO_SCALE;

using Description = Handle<PangoFontDescription, pango_font_description_free>;

}  // namespace

Typeface::Typeface(const std::string& family, int weight)
    : _fontMap(pango_cairo_font_map_new()),
      _context(pango_font_map_create_context(_fontMap.get())),
      _layout(pango_layout_new(_context.get())) {
  // Checked explicitly, since Pango would otherwise quietly settle for another family.
  if (pango_font_map_get_family(_fontMap.get(), family.c_str()) == nullptr) {
    throw std::runtime_error("the font family " + family + " is not installed");
  }
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(_context.get(), options.get());

  const Description description(pango_font_description_new());
  pango_font_description_set_family(description.get(), family.c_str());
  pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
  pango_font_description_set_absolute_size(description.get(), kEmUnits);
  pango_layout_set_font_description(_layout.get(), description.get());

  // A ligature would pass for kerning, and a fallback font would differ from machine to machine.
  const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // The list takes ownership of the attributes inserted into it, so they are not freed here.
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0,clig=0,calt=0"));
  pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));
  pango_layout_set_attributes(_layout.get(), attributes.get());
}

bool Typeface::has(char32_t character) {
  layOut({&character, 1});
  return pango_layout_get_unknown_glyphs_count(_layout.get()) == 0;
}

double Typeface::advance(std::u32string_view text) {
  layOut(text);
  int width = 0;
  pango_layout_get_size(_layout.get(), &width, nullptr);
  return width / kEmUnits;
}

Typeface::Box Typeface::ink(char32_t character) {
  layOut({&character, 1});
  PangoRectangle box;
  // A line's extents are measured from the baseline, so ink above it has a negative y; the
  // layout's own extents would start at its top.
  pango_layout_line_get_extents(pango_layout_get_line_readonly(_layout.get(), 0), &box, nullptr);
  return {box.x / kEmUnits, box.y / kEmUnits, (box.x + box.width) / kEmUnits,
          (box.y + box.height) / kEmUnits};
}

void Typeface::trace(cairo_t* cairo, char32_t character, double em) {
  layOut({&character, 1});
  cairo_save(cairo);
  cairo_scale(cairo, em / kEmPixels, em / kEmPixels);
  cairo_move_to(cairo, 0, 0);
  pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(_layout.get(), 0));
  // Restores the scale but keeps the outline, because Cairo's path is not part of the saved state.
  cairo_restore(cairo);
}

void Typeface::layOut(std::u32string_view text) {
  constexpr std::size_t kLongestSequence = 6;
  std::string utf8;
  for (const char32_t character : text) {
    const char32_t drawn = _standIns.contains(character) ? _standIns.at(character) : character;
    std::array<char, kLongestSequence> bytes{};
    utf8.append(bytes.data(), g_unichar_to_utf8(drawn, bytes.data()));
  }
  pango_layout_set_text(_layout.get(), utf8.c_str(), -1);
}

}  // namespace purr::tools
