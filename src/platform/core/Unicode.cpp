#include "platform/core/Unicode.h"

#include <glib.h>

#include "platform/core/Handle.h"

namespace purr {

namespace {

using Text = Handle<gchar, g_free>;

Text validCopy(const std::string& text) {
  return Text(g_utf8_make_valid(text.c_str(), -1));
}

}  // namespace

std::string toLowerCase(const std::string& text) {
  return Text(g_utf8_strdown(validCopy(text).get(), -1)).get();
}

std::string toUpperCase(const std::string& text) {
  return Text(g_utf8_strup(validCopy(text).get(), -1)).get();
}

std::size_t countCharacters(const std::string& text) {
  return g_utf8_strlen(validCopy(text).get(), -1);
}

}  // namespace purr
