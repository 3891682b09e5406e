#include "platform/core/Unicode.h"

#include <glib.h>
#include <unicode/uchar.h>

#include <array>

#include "platform/core/Handle.h"

namespace purr {

namespace {

using Text = Handle<gchar, g_free>;

Text validCopy(const std::string& text) {
  return Text(g_utf8_make_valid(text.c_str(), -1));
}

/// The text in Unicode's normal form `mode`, a broken byte standing as U+FFFD.
Text normalized(std::string_view text, GNormalizeMode mode) {
  const Text valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return Text(g_utf8_normalize(valid.get(), -1, mode));
}

}  // namespace

std::string toLowerCase(const std::string& text) {
  return Text(g_utf8_strdown(validCopy(text).get(), -1)).get();
}

std::string toUpperCase(const std::string& text) {
  return Text(g_utf8_strup(validCopy(text).get(), -1)).get();
}

std::string toComposedForm(std::string_view text) {
  return normalized(text, G_NORMALIZE_DEFAULT_COMPOSE).get();
}

std::string withoutStackingMarks(std::string_view text) {
  // A virama takes a combining class of its own, yet joins two consonants into one shape. A consonant
  // stacked under another, as Tibetan writes them, is a letter, though Unicode files it with the marks.
  // Every other mark that takes no room of its own may pile up, whatever its class: a Thai vowel above has
  // class 0.
  constexpr int kViramaClass = 9;
  const std::u32string apart = decodeUtf8(normalized(text, G_NORMALIZE_DEFAULT).get());
  std::u32string kept;
  for (const char32_t character : apart) {
    const auto c = static_cast<UChar32>(character);
    const bool letter = u_charType(c) != U_NON_SPACING_MARK || u_getCombiningClass(c) == kViramaClass ||
                        u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_CONSONANT_SUBJOINED;
    if (letter) kept.push_back(character);
  }
  return encodeUtf8(kept);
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

Utf16 toUtf16(std::u32string_view characters) {
  constexpr char32_t kFirstBeyondOneUnit = 0x10000;
  constexpr char32_t kHighSurrogate = 0xD800;
  constexpr char32_t kLowSurrogate = 0xDC00;
  constexpr unsigned kSurrogateBits = 10;
  constexpr char32_t kLowBits = 0x3FF;
  Utf16 units;
  units.text.reserve(characters.size());
  units.unitAt.reserve(characters.size() + 1);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t character = characters[i];
    units.unitAt.push_back(units.text.size());
    if (character < kFirstBeyondOneUnit) {
      units.text.push_back(static_cast<char16_t>(character));
      units.characterAt.push_back(i);
      continue;
    }
    const char32_t beyond = character - kFirstBeyondOneUnit;
    units.text.push_back(static_cast<char16_t>(kHighSurrogate + (beyond >> kSurrogateBits)));
    units.text.push_back(static_cast<char16_t>(kLowSurrogate + (beyond & kLowBits)));
    units.characterAt.insert(units.characterAt.end(), 2, i);
  }
  units.unitAt.push_back(units.text.size());
  units.characterAt.push_back(characters.size());
  return units;
}

}  // namespace purr
