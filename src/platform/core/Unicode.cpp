#include "platform/core/Unicode.h"

#include <glib.h>

#include <array>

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

std::string toComposedForm(std::string_view text) {
  const Text valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return Text(g_utf8_normalize(valid.get(), -1, G_NORMALIZE_DEFAULT_COMPOSE)).get();
}

std::size_t countCharacters(const std::string& text) {
  return g_utf8_strlen(validCopy(text).get(), -1);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(character);
    characters.push_back(valid ? character : kBrokenCharacter);
    text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  constexpr std::size_t kLongestSequence = 6;
  std::string text;
  for (const char32_t character : characters) {
    std::array<char, kLongestSequence> bytes{};
    text.append(bytes.data(), g_unichar_to_utf8(character, bytes.data()));
  }
  return text;
}

}  // namespace purr
