/*
 * Finds the direction of each character in a paragraph, and the left-to-right order of a line's
 * runs, through ICU. ICU counts in UTF-16 units and callers in characters, so indices are
 * translated on the way in and out. The constructor analyses the paragraph once; a paragraph with
 * nothing from U+0590 up skips that. There, and after a failed analysis, _paragraph stays null and
 * _levels empty, which the queries read as left to right.
 */
#include "platform/core/VisualOrder.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace purr {
namespace {

/// Below the first Hebrew letter no character runs right to left or changes the direction of others.
constexpr char32_t kFirstRightToLeft = 0x0590;

bool allLeftToRight(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(), [](char32_t c) { return c < kFirstRightToLeft; });
}

}  // namespace

VisualOrder::VisualOrder(std::u32string_view paragraph)
    : _length(paragraph.size()), _paragraph(nullptr, ubidi_close) {
  if (allLeftToRight(paragraph)) return;
  _units = toUtf16(paragraph);
  UErrorCode status = U_ZERO_ERROR;
  _paragraph.reset(ubidi_open());
  ubidi_setPara(_paragraph.get(), _units.text.data(), static_cast<int32_t>(_units.text.size()),
                UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(_paragraph.get(), &status) : nullptr;
  if (U_FAILURE(status) || levels == nullptr) {
    _paragraph.reset();
    return;
  }
  _levels.reserve(_length);
  // ICU gives one level for each UTF-16 unit; the one at unitAt stands for the whole character.
  for (std::size_t i = 0; i < _length; ++i) _levels.push_back(levels[_units.unitAt[i]]);
}

bool VisualOrder::rightToLeftAt(std::size_t index) const {
  // Odd levels run right to left: a number inside Hebrew text has level 2, so it gives false.
  return index < _levels.size() && (_levels[index] & 1U) != 0;
}

std::vector<VisualOrder::Run> VisualOrder::runs(std::size_t from, std::size_t to) const {
  to = std::min(to, _length);
  if (from >= to) return {};
  if (!_paragraph) return {{from, to - from, false}};
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, void (*)(UBiDi*)> line(ubidi_open(), ubidi_close);
  ubidi_setLine(_paragraph.get(), static_cast<int32_t>(_units.unitAt[from]),
                static_cast<int32_t>(_units.unitAt[to]), line.get(), &status);
  const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(line.get(), &status) : 0;
  if (U_FAILURE(status)) return {{from, to - from, false}};

  std::vector<Run> ordered;
  for (int32_t i = 0; i < count; ++i) {
    int32_t start = 0;
    int32_t length = 0;
    const UBiDiDirection direction = ubidi_getVisualRun(line.get(), i, &start, &length);
    // ICU counts a run's start from the line's first unit: for a line from unit 2, start 0 means
    // unit 2.
    const std::size_t unit = _units.unitAt[from] + start;
    const std::size_t first = _units.characterAt[unit];
    const std::size_t end = _units.characterAt[unit + length];
    ordered.push_back({first, end - first, direction == UBIDI_RTL});
  }
  return ordered;
}

char32_t VisualOrder::mirrored(char32_t character) {
  return static_cast<char32_t>(u_charMirror(static_cast<UChar32>(character)));
}

}  // namespace purr
