#include "platform/runtime/FatalError.h"

#include <SDL.h>

#include "platform/core/LineBreaker.h"
#include "platform/core/Unicode.h"

namespace purr {
namespace {

/// The message box breaks lines only where it is told to, this many characters apart at most.
constexpr std::size_t kLineLength = 72;

std::string wrap(const std::string& text) {
  const std::u32string characters = decodeUtf8(text);
  const auto lines = LineBreaker::fit(characters, kLineLength,
                                      [](std::size_t from, std::size_t to) { return double(to - from); });
  std::string wrapped;
  for (const LineBreaker::Line& line : lines.lines) {
    if (!wrapped.empty()) wrapped += '\n';
    wrapped += encodeUtf8(std::u32string_view(characters).substr(line.start, line.end - line.start));
  }
  return wrapped;
}

}  // namespace

void showFatalError(const std::string& title, const std::string& text) {
  // SDL opens a display of its own for this, so it serves also when the error came before any window.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrap(text).c_str(), nullptr);
}

}  // namespace purr
