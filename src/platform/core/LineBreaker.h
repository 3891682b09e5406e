#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace purr {

/// Where lines of a text may end, by Unicode's rules for breaking lines, and lines that fit a width.
/// ICU finds the places, since the rules differ by script (Thai words, ideographs, emoji sequences).
/// Positions count characters (code points) from the text's start.
class LineBreaker {
 public:
  /// A line may end after the character before `at`; it must when `mandatory` (a line break).
  struct Opportunity {
    std::size_t at = 0;
    bool mandatory = false;
    /// Whether blanks end the line there, where the writer parted two words.
    bool afterBlank = false;
  };
  /// The characters [start, end) of one line, without the blanks and the line break that end it.
  struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
  };
  struct Lines {
    std::vector<Line> lines;
    /// Whether a word was too long for a line and had to be split between two of its characters.
    bool splitsAWord = false;
  };
  /// The width of the characters [from, to) set on one line.
  using Measure = std::function<double(std::size_t from, std::size_t to)>;

  /// In order; the text's end is the last. A line may also end after any of `alsoAfter`. None falls between a
  /// virama and the consonant that it joins.
  [[nodiscard]] static std::vector<Opportunity> opportunities(std::u32string_view text,
                                                              std::u32string_view alsoAfter = {});
  /// The ends of the characters as a reader sees them (a letter with its marks, a joined emoji, a consonant
  /// with the one that a virama or a coeng joins below or beside it), in order.
  [[nodiscard]] static std::vector<std::size_t> clusterEnds(std::u32string_view text);
  /// Fills each line with as much as fits `width`; a word wider than a line is split between characters.
  [[nodiscard]] static Lines fit(std::u32string_view text, double width, const Measure& measure);
};

}  // namespace purr
