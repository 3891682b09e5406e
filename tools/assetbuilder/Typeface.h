#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <string_view>

#include "assetbuilder/Handle.h"

namespace purr::tools {

/// An installed font's unhinted shapes and measures, all in ems.
class Typeface {
 public:
  struct Box {
    double left;
    double top;
    double right;
    double bottom;
  };

  /// Throws when no font of that family is installed.
  Typeface(const std::string& family, int weight);

  /// From now on, `character` is drawn and measured as `standIn`.
  void substitute(char32_t character, char32_t standIn) { _standIns[character] = standIn; }

  [[nodiscard]] bool has(char32_t character);
  /// How far the text moves the pen, kerning included.
  [[nodiscard]] double advance(std::u32string_view text);
  /// The box round the character's ink, from the pen on the baseline; y grows downward.
  [[nodiscard]] Box ink(char32_t character);
  /// Adds the character's outline to Cairo's path, `em` units to the em, with the pen at the origin.
  void trace(cairo_t* cairo, char32_t character, double em);

 private:
  void layOut(std::u32string_view text);

  Handle<PangoFontMap, g_object_unref> _fontMap;
  Handle<PangoContext, g_object_unref> _context;
  Handle<PangoLayout, g_object_unref> _layout;
  std::map<char32_t, char32_t> _standIns;
};

}  // namespace purr::tools
