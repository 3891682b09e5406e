#include "platform/core/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Unicode.h"

namespace purr {
namespace {

struct CloseIterator {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

/// ICU's iterator of that kind, opened once for each thread: opening one costs far more than using it.
UBreakIterator* iteratorOf(UBreakIteratorType type) {
  thread_local std::unique_ptr<UBreakIterator, CloseIterator> lines;
  thread_local std::unique_ptr<UBreakIterator, CloseIterator> characters;
  auto& kept = type == UBRK_LINE ? lines : characters;
  if (!kept) {
    UErrorCode status = U_ZERO_ERROR;
    kept.reset(ubrk_open(type, "", nullptr, 0, &status));
    if (U_FAILURE(status)) kept.reset();
  }
  return kept.get();
}

/// Calls `visit` with each boundary of that kind after the text's start, in characters, and ICU's rule
/// status there.
template <class Visit>
void forEachBoundary(UBreakIteratorType type, std::u32string_view text, const Visit& visit) {
  const Utf16 units = toUtf16(text);
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* iterator = iteratorOf(type);
  if (iterator != nullptr)
    ubrk_setText(iterator, units.text.data(), static_cast<int32_t>(units.text.size()), &status);
  if (iterator == nullptr || U_FAILURE(status)) {
    if (!text.empty()) visit(text.size(), UBRK_LINE_SOFT);
    return;
  }
  for (int32_t at = ubrk_following(iterator, 0); at != UBRK_DONE; at = ubrk_next(iterator))
    visit(units.characterAt[at], ubrk_getRuleStatus(iterator));
}

bool isBlank(char32_t character) {
  return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool isLineBreak(char32_t character) {
  const auto kind = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK);
  return kind == U_LB_MANDATORY_BREAK || kind == U_LB_CARRIAGE_RETURN || kind == U_LB_LINE_FEED ||
         kind == U_LB_NEXT_LINE;
}

/// Whether the character before `at` joins the letter at `at` to it: a virama or a stacker such as the Khmer
/// coeng writes a consonant as part of the syllable before it, which a line or a split must not tear apart.
/// ICU's own rules still end a character after a Khmer coeng, and its dictionary can end a Khmer word there.
/// A killer that shows, such as the Myanmar asat, ends its syllable instead. Unicode files a few killers that
/// show as viramas (the Tamil pulli, the Sinhala al-lakuna), so that a name is not split after them either;
/// a line still ends at a word's end after one, and only a word too long for its line loses those splits.
bool joinsNext(std::u32string_view text, std::size_t at) {
  if (at == 0 || at >= text.size() || u_isalpha(static_cast<UChar32>(text[at])) == 0) return false;
  const auto category =
      u_getIntPropertyValue(static_cast<UChar32>(text[at - 1]), UCHAR_INDIC_SYLLABIC_CATEGORY);
  return category == U_INSC_VIRAMA || category == U_INSC_INVISIBLE_STACKER;
}

/// The end of the line [start, end) without the line break that ends it.
std::size_t withoutLineBreak(std::u32string_view text, std::size_t start, std::size_t end) {
  while (end > start && isLineBreak(text[end - 1])) --end;
  return end;
}

}  // namespace

std::vector<LineBreaker::Opportunity> LineBreaker::opportunities(std::u32string_view text,
                                                                 std::u32string_view alsoAfter) {
  std::vector<Opportunity> found;
  std::size_t previous = 0;
  forEachBoundary(UBRK_LINE, text, [&](std::size_t at, int32_t status) {
    for (std::size_t i = previous; i + 1 < at; ++i) {
      if (alsoAfter.find(text[i]) != std::u32string_view::npos && !joinsNext(text, i + 1))
        found.push_back({i + 1, false});
    }
    if (!joinsNext(text, at))
      found.push_back(
          {at, (status >= UBRK_LINE_HARD && at < text.size()), (at > 0 && isBlank(text[at - 1]))});
    previous = at;
  });
  return found;
}

std::vector<std::size_t> LineBreaker::clusterEnds(std::u32string_view text) {
  std::vector<std::size_t> ends;
  forEachBoundary(UBRK_CHARACTER, text, [&](std::size_t at, int32_t) {
    if (!joinsNext(text, at)) ends.push_back(at);
  });
  return ends;
}

LineBreaker::Lines LineBreaker::fit(std::u32string_view text, double width, const Measure& measure) {
  const auto trimmed = [&text](std::size_t start, std::size_t end) {
    while (end > start && isBlank(text[end - 1])) --end;
    return Line{start, end};
  };
  // Without a width only line breaks end lines, and nothing need be measured.
  const auto fits = [&](const Line& line) {
    return std::isinf(width) || measure(line.start, line.end) <= width;
  };

  // Most texts are one line that fits, which needs no search for breaks.
  if (std::none_of(text.begin(), text.end(), isLineBreak) && fits(trimmed(0, text.size())))
    return {{{0, text.size()}}, false};

  const std::vector<Opportunity> breaks = opportunities(text);
  Lines fitted;
  std::size_t start = 0;
  auto next = breaks.begin();
  while (next != breaks.end()) {
    // The furthest break whose line fits, stopping at a line break.
    auto end = next;
    while (!end->mandatory && std::next(end) != breaks.end() && fits(trimmed(start, std::next(end)->at)))
      ++end;
    Line line = trimmed(start, end->at);
    if (line.end > line.start && !fits(line)) {
      // A word wider than the line: as many of its characters as fit, at least one.
      const std::vector<std::size_t> ends = clusterEnds(text.substr(start, line.end - start));
      std::size_t taken = ends.front();
      for (const std::size_t clusterEnd : ends) {
        if (!fits({start, start + clusterEnd})) break;
        taken = clusterEnd;
      }
      if (start + taken < line.end) {
        fitted.lines.push_back({start, start + taken});
        fitted.splitsAWord = true;
        start += taken;
        continue;
      }
    }
    // Blanks that end the text or a paragraph stay, as typed; those before a break of the line's own go.
    if (end->mandatory || end->at == text.size()) line.end = withoutLineBreak(text, start, end->at);
    fitted.lines.push_back(line);
    start = end->at;
    next = std::next(end);
  }
  // A text that ends in a line break ends in an empty line.
  if (fitted.lines.empty() || (!text.empty() && isLineBreak(text.back())))
    fitted.lines.push_back({start, start});
  return fitted;
}

}  // namespace purr
