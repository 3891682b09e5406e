#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Unicode.h"

using UBiDi = struct UBiDi;

namespace purr {

/// The order in which a reader sees the characters of one paragraph, by Unicode's bidirectional algorithm:
/// right-to-left scripts read from the right, with the numbers and Latin words among them in place.
/// The paragraph's direction is that of its first letter with one. ICU does the work, as its algorithm and
/// tables follow each version of Unicode, which a copy written here would not.
class VisualOrder {
 public:
  /// A stretch of characters in one direction.
  struct Run {
    std::size_t start = 0;
    std::size_t length = 0;
    bool rightToLeft = false;
  };

  explicit VisualOrder(std::u32string_view paragraph);

  /// Whether the character at that place is written right to left.
  [[nodiscard]] bool rightToLeftAt(std::size_t index) const;
  /// The runs of the characters [from, to), set as one line, from the left to the right.
  [[nodiscard]] std::vector<Run> runs(std::size_t from, std::size_t to) const;
  /// What a character shows as in a right-to-left run: "(" as ")".
  [[nodiscard]] static char32_t mirrored(char32_t character);

 private:
  std::size_t _length = 0;
  Utf16 _units;
  /// Null where every character runs left to right, as most text does.
  std::unique_ptr<UBiDi, void (*)(UBiDi*)> _paragraph;
  std::vector<unsigned char> _levels;
};

}  // namespace purr
