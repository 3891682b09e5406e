/*
 * Reads the program's arguments into a window size or a reply. `parse` works from left to right
 * and stops at the first reply, while `parseSize` and `parseSide` check the value of `--size`.
 * Nothing is written until the caller uses `print`.
 */
#include "platform/runtime/CommandLine.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>

namespace purr {
namespace {

constexpr int kMinSide = 200;
constexpr int kMaxSide = 8192;
constexpr int kUsageStatus = 2;

constexpr std::string_view kHelp = R"(Usage: {} [--size WxH]

  --size WxH  the window's size; {}x{} by default
  --help      show this and exit
  --version   show the version and exit)";

std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The whole text must be digits, so "1280px" is refused. Empty or overflowing text leaves `side`
  // at 0, which the range check refuses.
  if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
  return side >= kMinSide && side <= kMaxSide ? std::optional(side) : std::nullopt;
}

bool parseSize(std::string_view text, CommandLine& line) {
  // Splits at the first x; in "800x600x2" the rest, "600x2", then fails as a height.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  const auto width = parseSide(text.substr(0, cross));
  const auto height = parseSide(text.substr(cross + 1));
  // Both sides are checked first, so a bad size changes nothing in `line`.
  if (!width || !height) return false;
  line.width = *width;
  line.height = *height;
  return true;
}

}  // namespace

int CommandLine::Reply::print() const {
  fmt::print(status == 0 ? stdout : stderr, "{}\n", text);
  return status;
}

CommandLine CommandLine::parse(std::span<const char* const> arguments, std::string_view program,
                               std::string_view version) {
  CommandLine line;
  for (std::size_t i = 1; i < arguments.size() && !line.reply; ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") {
      // A fresh CommandLine supplies the defaults, whatever an earlier `--size` has set.
      line.reply = Reply{fmt::format(kHelp, program, CommandLine().width, CommandLine().height)};
    } else if (argument == "--version") {
      line.reply = Reply{fmt::format("{} {}", program, version)};
    } else if (argument != "--size") {
      line.reply =
          Reply{fmt::format("{}: unknown argument '{}'; try --help", program, argument), kUsageStatus};
    } else if (++i == arguments.size() || !parseSize(arguments[i], line)) {
      // The test has already stepped on to the value, and skips `parseSize` when there is none.
      line.reply = Reply{fmt::format("{}: --size needs WxH, each from {} to {}, as in 1920x1080", program,
                                     kMinSide, kMaxSide),
                         kUsageStatus};
    }
  }
  return line;
}

}  // namespace purr
