#include <gmock/gmock.h>

#include "platform/core/LineBreaker.h"
#include "platform/core/Unicode.h"
#include "platform/core/VisualOrder.h"

namespace purr::test {
namespace {

/// The text as a reader sees it from the left, each run in brackets: "<" for one that reads right to left.
std::string seen(const std::string& text) {
  const std::u32string characters = decodeUtf8(text);
  const VisualOrder order(characters);
  std::string shown;
  for (const VisualOrder::Run& run : order.runs(0, characters.size())) {
    shown += run.rightToLeft ? "<" : "[";
    shown += encodeUtf8(std::u32string_view(characters).substr(run.start, run.length));
    shown += run.rightToLeft ? ">" : "]";
  }
  return shown;
}

TEST(VisualOrder, RunsOfAMixedLineReadFromTheRightOrTheLeftAsTheirScripts) {
  // Each run in the order of the text: a right-to-left one shows reversed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tom 🐱", "[tom 🐱]"},       {"דוד 7 כהן", "< כהן>[7]<דוד >"}, {"محمد 2024 علي", "< علي>[2024]<محمد >"},
      {"علي sam", "[sam]<علي >"}, {"sam علي", "[sam ]<علي>"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(seen(text), expected) << text;
  EXPECT_EQ(VisualOrder::mirrored(U'('), U')');
}

/// The lines of a text that fits `width` characters a line.
std::vector<std::string> linesOf(const std::string& text, double width) {
  const std::u32string characters = decodeUtf8(text);
  std::vector<std::string> lines;
  const auto count = [](std::size_t from, std::size_t to) { return static_cast<double>(to - from); };
  for (const auto& line : LineBreaker::fit(characters, width, count).lines)
    lines.push_back(encodeUtf8(std::u32string_view(characters).substr(line.start, line.end - line.start)));
  return lines;
}

TEST(LineBreaker, BreaksWhereUnicodeLetsALineEndAndSplitsOnlyWordsTooLongForOne) {
  using Lines = std::vector<std::string>;
  const std::vector<std::tuple<std::string, double, Lines>> cases = {
      {"aa bb cc", 5, {"aa bb", "cc"}},
      {"aa\nbb", 10, {"aa", "bb"}},
      {"a ", 10, {"a "}},
      {"", 10, {""}},
      {"well-fed", 6, {"well-", "fed"}},
      {"李小龍貓", 3, {"李小龍", "貓"}},
      {"عبد الرحمن بن", 10, {"عبد الرحمن", "بن"}},
      // A letter keeps its marks, and a joined emoji its parts.
      {"abcde\u0301f", 5, {"abcd", "e\u0301f"}},
      {"👩\u200d👩\u200d👧👍", 3, {"👩\u200d👩\u200d👧", "👍"}},
      // Nor is a consonant torn from the virama or the coeng that joins it to the syllable before.
      {"श्रीमान", 3, {"श्री", "मान"}},
      {"ពេជ្រចិន្ដ", 4, {"ពេ", "ជ្រ", "ចិ", "ន្ដ"}},
      {"मन्त्र", 2, {"म", "न्त्र"}},
      // A killer that shows, as the Myanmar asat, ends its syllable, and the word may end there.
      {"အောင်ဆန်း", 5, {"အောင်", "ဆန်း"}},
      // Every line break that ends a text leaves an empty line after it.
      {"a\n", 10, {"a", ""}},
      {"a\r", 10, {"a", ""}},
      {"a\r\n", 10, {"a", ""}},
      {"a\u0085", 10, {"a", ""}},
      {"a\u2028", 10, {"a", ""}},
      {"a\u2028b", 10, {"a", "b"}},
  };
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(linesOf(text, width), expected) << text;
}

TEST(Unicode, WithoutStackingMarksKeepsLettersAndTheSignsThatJoinOrStandBesideThem) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"e\u0301\u0301", "e"},
      {"\u0e01\u0e34\u0e34", "\u0e01"},  // a Thai vowel above, of combining class 0
      {"דָּוִד", "דוד"},
      {"प्रियंका", "प्रियका"},  // the virama stays, and the vowel sign beside the letter
      // Consonants stacked under another are letters, though written with a mark's category.
      {"སྒྲོལ་མ", "སྒྲལ་མ"},
      {"ᩈᩛ", "ᩈᩛ"},
  };
  for (const auto& [text, letters] : cases) EXPECT_EQ(withoutStackingMarks(text), letters) << text;
}

}  // namespace
}  // namespace purr::test
